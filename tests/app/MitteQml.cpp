// The centre pane in the main window: every control is found by its identifier, shows and enables as the
// workspace says, and a whole session with the example (optimize, step, re-plan, compare) runs by clicks.
// With TOVARO_BILDORDNER set, the session leaves a picture of each state there.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"

#include "TovaroApp/Schale/Anwendungsdelegat.hpp"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace TovaroApp;

namespace {

class MitteQml : public AppTest {
  protected:
    void oeffnen(std::unique_ptr<Arbeitsstand> stand) {
        stand_ = std::move(stand);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        ASSERT_TRUE(ladeHauptfenster(*engine_, stand_.get(), &schale_));
        fenster_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
        ASSERT_NE(fenster_, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster_, 10000));
        mitte_ = fenster_->findChild<QQuickItem*>(QStringLiteral("mitte"));
        ASSERT_NE(mitte_, nullptr);
    }
    void TearDown() override {
        if (fenster_)
            fenster_->close();
        QTest::qWait(0);
        engine_.reset();
    }

    // The control with this identifier inside the centre pane (the menu's actions share some names). Items a
    // Repeater made are visual children only, so the search walks the item tree.
    static QQuickItem* suche(QQuickItem* wurzel, const QString& kennung) {
        if (wurzel->objectName() == kennung)
            return wurzel;
        for (auto* kind : wurzel->childItems())
            if (auto* gefunden = suche(kind, kennung))
                return gefunden;
        return nullptr;
    }
    QQuickItem* teil(const char* kennung) const {
        auto* item = suche(mitte_, QString::fromUtf8(kennung));
        EXPECT_NE(item, nullptr) << kennung;
        return item;
    }
    bool sichtbar(const char* kennung) const {
        auto* t = teil(kennung);
        return t && t->isVisible();
    }
    bool an(const char* kennung) const {
        auto* t = teil(kennung);
        return t && t->isVisible() && t->isEnabled();
    }
    QString text(const char* kennung) const {
        auto* t = teil(kennung);
        return t ? t->property("text").toString() : QString();
    }
    void klicke(const char* kennung) {
        auto* t = teil(kennung);
        ASSERT_TRUE(t && t->isVisible() && t->isEnabled()) << kennung;
        const QPointF mitte = t->mapToScene(QPointF(t->width() / 2, t->height() / 2));
        QTest::mouseClick(fenster_, Qt::LeftButton, {}, mitte.toPoint());
    }
    template <class F> bool warteBis(F bedingung) {
        QDeadlineTimer grenze(60'000);
        while (!bedingung()) {
            if (grenze.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    // A picture of the window for looking at, when a folder is given.
    void bild(const char* name) {
        const QByteArray ordner = qgetenv("TOVARO_BILDORDNER");
        if (ordner.isEmpty())
            return;
        QTest::mouseMove(fenster_, QPoint(60, fenster_->height() / 2)); // no tooltip over the pane
        QTest::qWait(100);
        fenster_->grabWindow().save(
            QDir(QString::fromLocal8Bit(ordner)).filePath(QString::fromUtf8(name) + ".png"));
    }

    std::unique_ptr<Arbeitsstand> stand_;
    Anwendungsdelegat schale_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* fenster_ = nullptr;
    QQuickItem* mitte_ = nullptr;
};

// A stored result of loads with 10 and 4 pieces, on two vehicles.
std::unique_ptr<Arbeitsstand> mitErgebnis() {
    auto a = testArbeitsstand();
    TovaroKern::Projekt p = a->projekt();
    p.typen = {kiste("A", 14, 100)};
    p.fahrzeuge.push_back(Arbeitsstand::standardFahrzeug());
    p.fahrzeuge[0].name = "Erster";
    p.fahrzeuge[1].name = "Zweiter";
    TovaroKern::Ergebnis e;
    for (const auto& [n, fahrzeug] : {std::pair{10, 0}, std::pair{4, 1}}) {
        TovaroKern::Ladung l{fahrzeug, {}, std::nullopt};
        for (std::int64_t i = 0; i < n; ++i)
            l.platzierungen.push_back({{0, i}, {i * 100, 0, 0, 100, 100, 100}});
        e.ladungen.push_back(l);
    }
    p.ergebnis = e;
    a->setzeProjekt(p);
    a->setzeAnzeige(Anzeige{});
    a->setzeEinfachErgebnis(ergebnisMit({0, 0, 0}, 100));
    return a;
}

} // namespace

TEST_F(MitteQml, kennungenSichtbarkeitUndFreigabe) {
    oeffnen(testArbeitsstand());
    if (HasFatalFailure())
        return;

    // Every identifier is there; an accessible name that is set is a word, never the identifier.
    for (const char* kennung :
         {"optimieren", "stopp", "fortschritt", "vergleich", "fahrzeug-tabs", "farbmodus", "blick",
          "vergleich-banner", "testmodus", "hinweis-leer", "reihenfolge", "schritt-zurueck", "schritt-vor",
          "neu-ab-hier", "reihenfolge-zahl", "status", "blick-zuruecksetzen"})
        teil(kennung);
    for (const char* kennung : {"optimieren", "stopp", "vergleich", "farbmodus", "vergleich-banner",
                                "hinweis-leer", "reihenfolge", "neu-ab-hier"}) {
        auto* t = teil(kennung);
        ASSERT_NE(t, nullptr);
        if (auto* zugang = QAccessible::queryAccessibleInterface(t)) {
            EXPECT_NE(zugang->text(QAccessible::Name), QString::fromUtf8(kennung));
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(teil("blick-zuruecksetzen"))->text(QAccessible::Name),
              QString::fromUtf8("Ansicht zurücksetzen"));
    // The 3D view speaks its label; its identifier stays the object name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(teil("laderaum-3d"))->text(QAccessible::Name),
              QString::fromUtf8("Laderaum in 3D"));

    // No types: run disabled, the bound alone, the hint how to start, the badge of test mode, nothing to
    // step.
    EXPECT_TRUE(sichtbar("optimieren"));
    EXPECT_FALSE(an("optimieren"));
    EXPECT_FALSE(sichtbar("stopp"));
    EXPECT_FALSE(sichtbar("vergleich"));
    EXPECT_FALSE(sichtbar("fahrzeug-tabs"));
    EXPECT_EQ(text("status"), "mindestens 0 Fahrzeuge (keine)");
    EXPECT_TRUE(sichtbar("hinweis-leer"));
    EXPECT_EQ(text("hinweis-leer"), QString::fromUtf8("Pakete links eingeben, dann „Optimieren“."));
    EXPECT_TRUE(sichtbar("testmodus"));
    EXPECT_EQ(text("reihenfolge-zahl"), "0 / 0");
    for (const char* k : {"schritt-zurueck", "reihenfolge", "schritt-vor", "neu-ab-hier"})
        EXPECT_FALSE(an(k)) << k;

    stand_->typHinzufuegen(kiste("A", 2));
    EXPECT_TRUE(an("optimieren"));
    EXPECT_EQ(text("hinweis-leer"), "Noch nicht optimiert.");

    // A run going: stop and progress instead of the run button; no hint even before the first snapshot.
    stand_->setzeLaeuft(true);
    EXPECT_FALSE(sichtbar("optimieren"));
    EXPECT_TRUE(an("stopp"));
    EXPECT_TRUE(sichtbar("fortschritt"));
    EXPECT_FALSE(sichtbar("vergleich"));
    EXPECT_FALSE(sichtbar("hinweis-leer"));
    stand_->setzeLaeuft(false);
}

TEST_F(MitteQml, reglerTabsUndVergleich) {
    oeffnen(mitErgebnis());
    if (HasFatalFailure())
        return;

    // Two loads: two tabs titled by number and vehicle; the switch is there; all pieces shown.
    EXPECT_TRUE(sichtbar("fahrzeug-tabs"));
    EXPECT_EQ(text("fahrzeug-tabs-0"), QString::fromUtf8("1 · Erster"));
    EXPECT_EQ(text("fahrzeug-tabs-1"), QString::fromUtf8("2 · Zweiter"));
    EXPECT_TRUE(an("vergleich"));
    EXPECT_FALSE(sichtbar("hinweis-leer"));
    EXPECT_EQ(text("reihenfolge-zahl"), "10 / 10");

    // At the end: forward and re-plan disabled, back enabled.
    EXPECT_TRUE(an("schritt-zurueck"));
    EXPECT_FALSE(an("schritt-vor"));
    EXPECT_FALSE(an("neu-ab-hier"));
    klicke("schritt-zurueck");
    EXPECT_EQ(stand_->sichtbar(), 9);
    EXPECT_EQ(text("reihenfolge-zahl"), "9 / 10");
    EXPECT_TRUE(an("schritt-vor"));
    EXPECT_TRUE(an("neu-ab-hier"));

    // At 0: back and re-plan disabled, forward and the slider enabled.
    stand_->setzeSichtbar(0);
    EXPECT_FALSE(an("schritt-zurueck"));
    EXPECT_FALSE(an("neu-ab-hier"));
    EXPECT_TRUE(an("schritt-vor"));
    EXPECT_TRUE(an("reihenfolge"));
    klicke("schritt-vor");
    EXPECT_EQ(stand_->sichtbar(), 1);

    // The second tab: all of its four pieces.
    stand_->setzeGewaehlteLadung(1);
    EXPECT_EQ(text("reihenfolge-zahl"), "4 / 4");
    ASSERT_NE(teil("fahrzeug-tabs-1"), nullptr);
    EXPECT_TRUE(teil("fahrzeug-tabs-1")->property("checked").toBool());
    klicke("fahrzeug-tabs-0");
    EXPECT_EQ(stand_->gewaehlteLadung(), 0);
    EXPECT_EQ(text("reihenfolge-zahl"), "10 / 10");
    klicke("fahrzeug-tabs-1");

    // The comparison: banner with the naive count, re-plan refused.
    stand_->setzeSichtbar(2);
    EXPECT_TRUE(an("neu-ab-hier"));
    klicke("vergleich");
    EXPECT_TRUE(stand_->vergleichEinfach());
    EXPECT_TRUE(sichtbar("vergleich-banner"));
    EXPECT_EQ(text("vergleich-banner"),
              QString::fromUtf8("Vergleich: einfach hineingestellt (ohne Drehen und Stapeln) – 3 Fahrzeuge"));
    stand_->setzeSichtbar(1);
    EXPECT_FALSE(an("neu-ab-hier"));
    EXPECT_TRUE(text("status").contains(QString::fromUtf8("gefunden 3")));
}

TEST_F(MitteQml, sitzungMitDemBeispiel) {
    oeffnen(testArbeitsstand(umgebung(true, 1.0)));
    if (HasFatalFailure())
        return;
    stand_->beispielLaden();
    bild("1-beispiel");

    klicke("optimieren");
    ASSERT_TRUE(stand_->laeuft());
    EXPECT_TRUE(sichtbar("stopp"));
    bild("2-laeuft");
    ASSERT_TRUE(warteBis([&] { return !stand_->laeuft(); }));
    ASSERT_TRUE(stand_->projekt().ergebnis);
    EXPECT_TRUE(text("status").contains(QString::fromUtf8(" · gefunden ")));
    bild("3-optimiert");

    // A click on empty space of the 3D view clears the piece selection.
    stand_->setzeGewaehlteKiste(3);
    auto* ansicht = teil("laderaum-3d");
    ASSERT_NE(ansicht, nullptr);
    QTest::mouseClick(fenster_, Qt::LeftButton, {},
                      ansicht->mapToScene(QPointF(20, ansicht->height() - 20)).toPoint());
    EXPECT_FALSE(stand_->gewaehlteKiste().has_value());

    const auto anzahl = static_cast<std::int64_t>(stand_->aktuelleLadung()->platzierungen.size());
    klicke("schritt-zurueck");
    klicke("schritt-zurueck");
    klicke("schritt-vor");
    EXPECT_EQ(stand_->sichtbar(), anzahl - 1);
    stand_->setzeSichtbar(anzahl / 2);
    bild("4-schritt");

    klicke("neu-ab-hier");
    const QString n = QString::number(anzahl / 2);
    const QString erfolg =
        QString::fromUtf8("Stücke ab Schritt %1 neu geplant, die ersten %2 bleiben stehen.")
            .arg(anzahl / 2 + 1)
            .arg(n);
    const QString misserfolg =
        QString::fromUtf8(
            "Mit den ersten %1 Stücken an ihrem Platz passt der Rest nicht regelkonform hinein.")
            .arg(n);
    EXPECT_TRUE(stand_->meldung().value_or(QString()) == erfolg ||
                stand_->meldung().value_or(QString()) == misserfolg)
        << stand_->meldung().value_or(QString()).toStdString();
    auto* meldung = fenster_->findChild<QObject*>(QStringLiteral("meldung"));
    ASSERT_NE(meldung, nullptr);
    EXPECT_TRUE(meldung->property("visible").toBool());
    bild("5-neu-ab-hier");
    QMetaObject::invokeMethod(meldung, "accept");
    QTest::qWait(50);

    klicke("vergleich");
    ASSERT_TRUE(stand_->einfachErgebnis());
    const auto einfach = static_cast<qsizetype>(stand_->einfachErgebnis()->ladungen.size());
    EXPECT_TRUE(text("vergleich-banner").endsWith(QString::fromUtf8("– %1 Fahrzeuge").arg(einfach)));
    bild("6-vergleich");
}
