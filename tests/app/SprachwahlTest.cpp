#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Sprachwahl.hpp"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

// The language of a run: German source texts by default, the English table built into the application for
// "en", Qt's own tables in the language shown, and everything back as it was when the choice goes.
using Sprachwahl = AppTest;

namespace {

QString optimieren() {
    return QCoreApplication::translate("Befehle", "Optimieren");
}

} // namespace

TEST_F(Sprachwahl, ohneSpracheBleibtDeutschUndEineSpracheOhneTabelleSetztNurDieLocale) {
    const QLocale vorher;
    {
        const TovaroApp::Sprachwahl keine{QString()};
        EXPECT_FALSE(keine.uebersetzt());
        EXPECT_EQ(QLocale(), vorher);
        EXPECT_EQ(optimieren(), "Optimieren");
    }
    {
        // No table ships for French, yet numbers and dates follow the language of the run.
        const TovaroApp::Sprachwahl franzoesisch(QStringLiteral("fr"));
        EXPECT_FALSE(franzoesisch.uebersetzt());
        EXPECT_EQ(QLocale().language(), QLocale::French);
        EXPECT_EQ(optimieren(), "Optimieren");
    }
    EXPECT_EQ(QLocale(), vorher);
}

TEST_F(Sprachwahl, englischUebersetztCppUndQmlAusDenEingebautenTabellen) {
    const QLocale vorher;
    {
        const TovaroApp::Sprachwahl englisch(QStringLiteral("en"));
        ASSERT_TRUE(englisch.uebersetzt());
        EXPECT_EQ(optimieren(), "Optimize");
        EXPECT_EQ(QCoreApplication::translate("Format", "Schritt %1 ragt aus dem Laderaum").arg(3),
                  "Step 3 sticks out of the load space");
        // tr() of a class in a namespace looks its texts up under the qualified class name.
        EXPECT_EQ(TovaroApp::Arbeitsstand::tr("Zuerst Pakete hinzufügen."), "Add packages first.");

        auto stand = testArbeitsstand();
        QQmlApplicationEngine engine;
        ASSERT_TRUE(TovaroApp::ladeHauptfenster(engine, stand.get()));
        auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        ASSERT_NE(fenster, nullptr);
        QObject* aktion = fenster->findChild<QObject*>("optimieren");
        ASSERT_NE(aktion, nullptr);
        EXPECT_EQ(aktion->property("text").toString(), "Optimize");
        fenster->close();
    }
    EXPECT_EQ(optimieren(), "Optimieren");
    EXPECT_EQ(QLocale(), vorher);
}

// Qt's own texts (file dialogs, standard buttons, shortcut names) follow the language shown: German without a
// language and for one without the application's table, English for English; they go with the choice.
TEST_F(Sprachwahl, qtsEigeneTexteFolgenDerGezeigtenSprache) {
    struct Fall {
        const char* sprache;
        const char* abbrechen;
        const char* suchenIn;
        const char* kuerzel;
    };
    const Fall faelle[] = {
        {"", "Abbrechen", "Suchen in:", "Strg+Umschalt+S"},
        {"fr", "Abbrechen", "Suchen in:", "Strg+Umschalt+S"},
        {"en", "Cancel", "Look in:", "Ctrl+Shift+S"},
    };
    const auto abbrechen = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        const TovaroApp::Sprachwahl wahl{QString::fromLatin1(f.sprache)};
        EXPECT_EQ(abbrechen(), QString::fromUtf8(f.abbrechen));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(f.suchenIn));
        EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Shift+S")).toString(QKeySequence::NativeText),
                  QString::fromUtf8(f.kuerzel));
    }
    EXPECT_EQ(abbrechen(), "Cancel");
}
