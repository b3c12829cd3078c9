/*
 * Checks how a window number gets into fenster.txt in a given folder, either at once through
 * schreibe or later through planen, which asks a callback for the number from the event loop.
 * Temporary folders take the files, so neither test sees what the other wrote. A planned job runs
 * only while jobsAbarbeiten spins the loop, which lets the test look at the counter before and the
 * file after.
 */
#include "TovaroApp/Schale/FensterMelder.hpp"

#include "Kernanwendung.hpp"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace FensterMelder = TovaroApp::FensterMelder;

namespace {

QByteArray inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
}

// Runs the event loop until every job due now has run.
void jobsAbarbeiten() {
    QEventLoop schleife;
    QTimer::singleShot(0, &schleife, &QEventLoop::quit);
    schleife.exec();
}

} // namespace

TEST(FensterMelder, schreibtNurZiffernUndErsetztDieDatei) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("fenster.txt");
    ASSERT_TRUE(FensterMelder::schreibe(ordner.path(), 18446744073709551615u));
    EXPECT_EQ(inhalt(pfad), "18446744073709551615");
    // The 20 digits of 2^64 - 1 are still in the file here, so reading back "7" shows that the old
    // content is dropped and not just overwritten at its start.
    ASSERT_TRUE(FensterMelder::schreibe(ordner.path(), 7));
    EXPECT_EQ(inhalt(pfad), "7");
    // Missing folders are not created: the call reports false.
    EXPECT_FALSE(FensterMelder::schreibe(ordner.filePath("fehlt/auch"), 7));
}

TEST(FensterMelder, meldetEinmalNachDerVerzoegerung) {
    kernanwendung();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QObject kontext;
    int gefragt = 0;

    FensterMelder::planen(
        &kontext, ordner.path(), [&] { return ++gefragt, std::optional<std::uint64_t>(4242); },
        std::chrono::milliseconds(0));
    EXPECT_EQ(gefragt, 0); // nothing before the job runs
    jobsAbarbeiten();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(inhalt(QDir(ordner.path()).filePath("fenster.txt")), "4242");

    // Without a test folder nothing is asked or written; without a window nothing
    // is written.
    FensterMelder::planen(
        &kontext, std::nullopt, [&] { return ++gefragt, std::optional<std::uint64_t>(1); },
        std::chrono::milliseconds(0));
    QTemporaryDir leer;
    FensterMelder::planen(
        &kontext, leer.path(), [] { return std::optional<std::uint64_t>(); }, std::chrono::milliseconds(0));
    jobsAbarbeiten();
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(QFile::exists(QDir(leer.path()).filePath("fenster.txt")));
}
