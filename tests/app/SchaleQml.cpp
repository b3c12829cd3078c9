/*
 * Checks the main window from both sides: the tests change the workspace and read the window's QML
 * properties, or act on the window and read the workspace. Each window test loads the window
 * through ladeHauptfenster, takes it from the engine's root objects, and at the end closes it and
 * lets pending events run. The shortcut texts are checked without a window.
 */
#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Aktualisierung.hpp"
#include "TovaroApp/Schale/Anwendungsdelegat.hpp"
#include "TovaroApp/Schale/Tastenkuerzel.hpp"

#include <QKeySequence>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

// The main window with a workspace: its title, the menu commands with their shortcuts and enabling, and the
// message alert.
using SchaleQml = AppTest;

TEST_F(SchaleQml, titelBefehleUndMeldung) {
    auto stand = testArbeitsstand();
    TovaroApp::Anwendungsdelegat schale;
    // Declared after the workspace and the delegate, so it is destroyed before them and the window
    // never outlives what it was given.
    QQmlApplicationEngine engine;
    ASSERT_TRUE(TovaroApp::ladeHauptfenster(engine, stand.get(), &schale));
    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(fenster, nullptr);

    EXPECT_EQ(fenster->title(), stand->fenstertitel());
    stand->setzeGeaendert(true);
    // The same comparison after the change mark is set: the window's title has to follow the
    // workspace, not just start out equal.
    EXPECT_EQ(fenster->title(), stand->fenstertitel());

    // Finds a command by its object name at any depth. A missing one is recorded as a failure and
    // returned as null, so callers check the pointer and the remaining commands are still tested.
    const auto befehl = [&](const char* name) {
        QObject* aktion = fenster->findChild<QObject*>(name);
        EXPECT_NE(aktion, nullptr) << name;
        return aktion;
    };
    const std::pair<const char*, const char*> kuerzel[] = {
        {"neue-ladung", "Ctrl+N"},
        {"oeffnen", "Ctrl+O"},
        {"csv-importieren", "Ctrl+Shift+I"},
        {"sichern", "Ctrl+S"},
        {"sichern-unter", "Ctrl+Shift+S"},
        {"ladeplan-pdf", "Ctrl+Shift+E"},
        {"optimieren", "Ctrl+R"},
        {"stopp", "Ctrl+."},
        {"beenden", "Ctrl+Q"},
    };
    for (const auto& [name, taste] : kuerzel) {
        if (QObject* aktion = befehl(name)) {
            // Both sides are parsed into key sequences, so the keys are compared and not the
            // spelling of the text.
            EXPECT_EQ(QKeySequence(aktion->property("shortcut").toString()), QKeySequence(taste)) << name;
        }
    }
    if (QObject* aktualisierung = befehl("aktualisierung")) {
        EXPECT_EQ(aktualisierung->property("text").toString(), TovaroApp::Aktualisierung::menueText());
    }

    // "Optimieren" only with a package type (of any count) and never during a run, "Stopp" only then.
    if (QObject* stopp = befehl("stopp")) {
        QObject* optimieren = befehl("optimieren");
        EXPECT_FALSE(optimieren->property("enabled").toBool());
        // A type with a count of 0 is enough to enable the command.
        stand->typHinzufuegen(kiste("leer", 0));
        EXPECT_TRUE(optimieren->property("enabled").toBool());
        EXPECT_FALSE(stopp->property("enabled").toBool());
        // Sets the running state directly, so both commands can be read during a "run" without
        // timing a real search.
        stand->setzeLaeuft(true);
        EXPECT_TRUE(stopp->property("enabled").toBool());
        EXPECT_FALSE(optimieren->property("enabled").toBool());
        stand->setzeLaeuft(false);
    }

    // The alert shows the message as its title; closing it clears the message.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster, 10000));
    QObject* meldung = fenster->findChild<QObject*>("meldung");
    ASSERT_NE(meldung, nullptr);
    stand->setzeMeldung(QStringLiteral("Zuerst optimieren."));
    EXPECT_TRUE(meldung->property("visible").toBool());
    EXPECT_EQ(meldung->property("title").toString(), "Zuerst optimieren.");
    // Accepts the alert by method name, as its button would; the way back is checked too, from the
    // closed alert to the workspace's message.
    QMetaObject::invokeMethod(meldung, "accept");
    EXPECT_FALSE(stand->meldung().has_value());

    fenster->close();
    QTest::qWait(0);
}

TEST_F(SchaleQml, dieVorfuehrungFuelltDenBildschirm) {
    TovaroApp::Anwendungsdelegat schale;
    TovaroApp::Fensterseite seite(schale);
    // Called before setzeFenster on purpose: it must return without touching a window.
    seite.bildschirmFuellen(); // without a window: nothing

    QQmlApplicationEngine engine;
    ASSERT_TRUE(TovaroApp::ladeHauptfenster(engine));
    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster, 10000));
    seite.setzeFenster(fenster);
    seite.bildschirmFuellen();
    // The available geometry leaves out areas the desktop reserves, such as panels. It is compared
    // right after the call, so the new geometry must be set without waiting for an event.
    EXPECT_EQ(fenster->geometry(), fenster->screen()->availableGeometry());

    fenster->close();
    QTest::qWait(0);
}

// A shortcut as a menu entry writes it, from each form an action holds; without a translator Qt's own names.
using Kuerzeltext = AppTest;

TEST_F(Kuerzeltext, schreibtJedeFormWieDerDesktop) {
    using TovaroApp::Tastenkuerzel;
    EXPECT_EQ(Tastenkuerzel::text(QStringLiteral("Ctrl+Shift+S")), "Ctrl+Shift+S");
    EXPECT_EQ(Tastenkuerzel::text(QStringLiteral("Ctrl+.")), "Ctrl+.");
    EXPECT_EQ(Tastenkuerzel::text(QVariant::fromValue(QKeySequence(Qt::CTRL | Qt::Key_R))), "Ctrl+R");
    // A standard key arrives as a plain int and must be resolved to its key binding, not read as a
    // key code.
    EXPECT_EQ(Tastenkuerzel::text(static_cast<int>(QKeySequence::Save)), "Ctrl+S");
    // An action without a shortcut may hold an invalid variant or an empty string; both give an
    // empty text.
    EXPECT_EQ(Tastenkuerzel::text(QVariant()), "");
    EXPECT_EQ(Tastenkuerzel::text(QString()), "");
}
