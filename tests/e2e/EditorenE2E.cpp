#include "GesamtE2EHilfe.hpp"

#include <QFile>

// The editors in the window as a user meets them: a document with several vehicles opened, numbers half
// typed when the vehicle changes or the unit is switched, and the move buttons clicked one after the other.

namespace {

class EditorenE2E : public GesamtE2E {
  protected:
    const TovaroKern::Fahrzeug& fahrzeug(std::size_t i) const { return stand().projekt().fahrzeuge.at(i); }
    QString text(const char* kennung) const {
        QQuickItem* e = element(kennung);
        return e ? e->property("text").toString() : QStringLiteral("<fehlt>");
    }
};

} // namespace

// A document with two vehicles opened: the picker names the vehicle the fields edit. A number half typed into
// a field of the vehicle is dropped when the picker switches to the other vehicle or the template menu opens;
// a length half typed when the unit changes is read in the unit it was typed under.
TEST_F(EditorenE2E, fahrzeugwahlUndHalbGetippteZahlen) {
    TovaroApp::Testumgebung test = testmodus();
    test.erscheinung = QStringLiteral("hell");
    starten(test);
    ASSERT_FALSE(HasFatalFailure());

    klicke("fahrzeug-plus");
    ASSERT_EQ(stand().projekt().fahrzeuge.size(), 2u);
    taste(Qt::Key_S);
    ASSERT_TRUE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("klicktest.tovaro"))));
    ausloesen("neue-ladung");
    ASSERT_EQ(stand().projekt().fahrzeuge.size(), 1u);
    taste(Qt::Key_O);
    ASSERT_EQ(stand().projekt().fahrzeuge.size(), 2u);
    QQuickItem* wahl = element("fahrzeug-wahl");
    ASSERT_TRUE(wahl && wahl->isVisible());
    EXPECT_EQ(wahl->property("displayText").toString(), QString::fromStdString(fahrzeug(0).name));
    bild("geoeffnet");

    const TovaroKern::Fahrzeug erstes = fahrzeug(0), zweites = fahrzeug(1);
    tippe("fahrzeug-laenge", QStringLiteral("800"));
    waehleInListe("fahrzeug-wahl", 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(fahrzeug(0), erstes);
    EXPECT_EQ(stand().gewaehltesFahrzeug(), zweites.id);
    EXPECT_EQ(wahl->property("displayText").toString(), QString::fromStdString(zweites.name));
    EXPECT_FALSE(stand().geaendert());
    bild("gewechselt");

    tippe("fahrzeug-laenge", QStringLiteral("900"));
    klicke("fahrzeug-vorlage");
    ASSERT_TRUE(warte([&] { return befehl("fahrzeug-vorlagen")->property("opened").toBool(); }, 5000));
    EXPECT_EQ(fahrzeug(1), zweites);
    const QString vorlage = waehleImMenue("fahrzeug-vorlagen");
    ASSERT_FALSE(vorlage.isEmpty());
    const TovaroKern::Fahrzeug ausVorlage = fahrzeug(1);
    EXPECT_TRUE(vorlage.startsWith(QString::fromStdString(ausVorlage.name))) << vorlage.toStdString();
    klicke("fahrzeug-nutzlast"); // the length field would commit here, had it kept its entry and focus
    EXPECT_EQ(fahrzeug(1), ausVorlage);

    // "150" typed under centimetres, then millimetres picked: 1500 mm, shown as such.
    ASSERT_EQ(stand().einheit(), TovaroApp::Masseinheit::cm);
    tippe("fahrzeug-hoehe", QStringLiteral("150"));
    klicke("einheit-1");
    EXPECT_EQ(stand().einheit(), TovaroApp::Masseinheit::mm);
    EXPECT_EQ(fahrzeug(1).hoehe, 1500);
    EXPECT_EQ(text("fahrzeug-hoehe"), QStringLiteral("1500"));
    bild("einheit");
}

// The example planned and a floor piece selected: "50 mm absenken" takes the search line away and brings the
// rule violations below; the buttons stay where they are, so "50 mm anheben" at the place the user expects
// it puts the piece back.
TEST_F(EditorenE2E, knoepfeBleibenUnterDemZeiger) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    // Planned until the search has made moves and shows its line (a slow build can spend a short budget on
    // the start plans alone).
    for (double budget = 0.3;; budget *= 2) {
        stand().setzeZeitbudget(budget);
        taste(Qt::Key_R);
        ASSERT_TRUE(warte([&] { return stand().anzeige().has_value() && !stand().laeuft(); }));
        if (stand().anzeige()->iterationen >= 1 || budget > 60)
            break;
    }
    ASSERT_GE(stand().anzeige()->iterationen, 1);

    // The floor piece nearest the door, selected as a click in the 3D view selects it.
    const auto& platzierungen = stand().aktuelleLadung()->platzierungen;
    std::optional<std::size_t> amBoden;
    for (std::size_t i = 0; i < platzierungen.size(); ++i)
        if (platzierungen[i].quader.z == 0 && (!amBoden || platzierungen[i].quader.x > platzierungen[*amBoden].quader.x))
            amBoden = i;
    ASSERT_TRUE(amBoden.has_value());
    stand().setzeGewaehlteKiste(static_cast<std::int64_t>(*amBoden));
    QQuickItem* runter = element("kiste-runter");
    QQuickItem* leiste = element("seitenleiste");
    ASSERT_TRUE(runter && leiste);
    ASSERT_TRUE(warte([&] { return runter->isVisible() && rahmen(*leiste).contains(rahmen(*runter)); }, 5000));
    // The column's scroll to the group has come to rest. It is an animation, whose frames a busy sanitizer
    // build draws late, so the test waits for its end rather than for its nominal 1.2 s: first for its start
    // (a stall may have hidden the whole of it), then for its end.
    const auto rollAnteil = [&] { return leiste->property("rollAnteil").toDouble(); };
    warte([&] { return rollAnteil() < 1.0; }, 3000);
    ASSERT_TRUE(warte([&] { return rollAnteil() >= 1.0; }, 30000));
    const QRectF runterOrt = rahmen(*runter);
    const QRectF hochOrt = rahmen(*element("kiste-hoch"));
    const auto z = [&] { return stand().aktuelleLadung()->platzierungen.at(*amBoden).quader.z; };
    bild("gewaehlt");

    klickeBei(runterOrt.center());
    EXPECT_EQ(z(), -50);
    EXPECT_FALSE(stand().verstoesse().empty());
    EXPECT_TRUE(element("verstoesse") && element("verstoesse")->isVisible());
    EXPECT_EQ(rahmen(*runter), runterOrt);
    bild("abgesenkt");
    klickeBei(hochOrt.center());
    EXPECT_EQ(z(), 0);
    EXPECT_EQ(rahmen(*runter), runterOrt);
    klickeBei(runterOrt.center());
    EXPECT_EQ(z(), -50);
}
