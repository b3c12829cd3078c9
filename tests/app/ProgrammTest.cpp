#include "AppTest.hpp"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>

// The real application in test mode with the example and a demonstration scene, on the tests' display: it
// must end by itself, cleanly, and leave the window number and a picture of a drawn window in the test
// folder.
using Programm = AppTest;

TEST_F(Programm, dieVorfuehrungEndetVonSelbstUndHinterlaesstFensternummerUndBild) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("TOVARO_TEST", "1");
    umgebung.insert("TOVARO_BEISPIEL", "1");
    umgebung.insert("TOVARO_VORFUEHRUNG", "a");
    umgebung.insert("TOVARO_ZEITBUDGET", "1");
    umgebung.insert("TOVARO_ORDNER", ordner.path());
    // No start file of the user can reach the run.
    umgebung.insert("XDG_CACHE_HOME", ordner.filePath("cache"));
    // When the program closes its X connection, Mesa unloads its driver, and a sanitizer build would then
    // report the driver's own small leaks without a library name to suppress them by; the test process keeps
    // its libraries loaded for that, the program cannot. Its code's leaks are checked by the other tests.
    const QString asan = umgebung.value("ASAN_OPTIONS");
    umgebung.insert("ASAN_OPTIONS", (asan.isEmpty() ? QString() : asan + ':') + "detect_leaks=0");

    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.setProcessChannelMode(QProcess::ForwardedChannels);
    programm.start(QStringLiteral(TOVARO_PROGRAMM), {});
    ASSERT_TRUE(programm.waitForStarted());
    // A guard against a hang only; the demonstration takes seconds.
    if (!programm.waitForFinished(180000)) {
        programm.kill();
        programm.waitForFinished();
        FAIL() << "Tovaro did not quit by itself";
    }
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 0);

    QFile nummer(ordner.filePath("fenster.txt"));
    ASSERT_TRUE(nummer.open(QIODevice::ReadOnly));
    const QByteArray ziffern = nummer.readAll();
    bool zahl = false;
    ziffern.toULongLong(&zahl);
    EXPECT_TRUE(zahl) << ziffern.constData();

    const QImage bild(ordner.filePath("fenster.png"));
    ASSERT_FALSE(bild.isNull());
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); y += 4)
        for (int x = 0; x < bild.width(); x += 4)
            farben.insert(bild.pixel(x, y));
    EXPECT_GT(farben.size(), 2) << "the window picture is blank";
}
