// The records as QML value types, used the way the editors use them: take a copy of the stored record,
// change fields (nested records and lists taken, changed and assigned back), hand the whole copy to the
// workspace. A record that does not read, or lies beyond what a document holds, is refused and changes
// nothing.

#include "AppTest.hpp"
#include "ArbeitsstandTestHilfe.hpp"
#include "QmlErzeugen.hpp"

#include <memory>

using namespace TovaroApp;

namespace {

// The functions stand in for the editors and return the workspace's verdict, true for accepted.
// typFalsch spoils one field per case number, 0 to 5. regelnUndLsva returns three verdicts
// followed by the rate read from its own copy. Because the copies are values, achsgrenzeLoeschen
// has to assign the limit back to the axles and the axles back to the vehicle; without either step
// the stored limit would survive.
constexpr char editorenQml[] = R"(
import QtQml
import Tovaro

QtObject {
    property Arbeitsstand stand

    function fahrzeugBearbeiten() {
        const f = stand.fahrzeuge.fahrzeug(0)
        f.nutzlast = 5000.5
        f.tuerHoehe = 2300
        f.kostenJeFahrt = undefined
        const a = Kern.neueAchsen("motorwagen")
        a.vorderachse = -1000
        a.achsabstand = 1310
        const g = a.grenzeVorne
        g.technisch = 7500
        a.grenzeVorne = g
        f.achsen = a
        f.hindernisse = [{x: 3100, y: 0, z: 0, dx: 1000, dy: 250, dz: 300},
                         {x: 3100, y: 2200, z: 0, dx: 1000, dy: 250, dz: 300}]
        return stand.fahrzeugAendern(f)
    }
    function achsgrenzeLoeschen() {
        const f = stand.fahrzeuge.fahrzeug(0)
        const a = f.achsen
        const g = a.grenzeVorne
        g.technisch = null
        a.grenzeVorne = g
        f.achsen = a
        return stand.fahrzeugAendern(f)
    }
    function typNeu(name) {
        const t = Kern.neuerPakettyp()
        t.name = name
        t.laenge = 1200; t.breite = 800; t.hoehe = 1000
        t.gewicht = 25
        t.anzahl = 4
        t.drehung = "hochachse"
        t.maxAuflast = 120
        return stand.typHinzufuegen(t)
    }
    // Each of these is refused.
    function typFalsch(fall) {
        const t = stand.typen.typ(0)
        if (fall === 0) t.gewicht = NaN
        if (fall === 1) t.laenge = 200000
        if (fall === 2) t.drehung = "quer"
        if (fall === 3) t.maxAuflast = "viel"
        if (fall === 4) t.id = "keine-id"
        if (fall === 5) t.gewicht = -1
        return stand.typAendern(t)
    }
    function regelnUndLsva() {
        const r = stand.regelnKopie()
        r.zugabe = 10
        r.verteilung = "gleichmaessig"
        const l = stand.lsvaKopie()
        l.kilometer = 250
        const tarife = l.tarife
        tarife[2] = 2.5
        l.tarife = tarife
        const p = stand.paletteKopie()
        p.ueberstand = 20
        return [stand.regelnAendern(r), stand.lsvaAendern(l), stand.paletteAendern(p), l.tarif]
    }
    function stueckJeTyp() {
        return stand.aktuelleLadung.stueckJeTyp()
    }
    function kisteBewegen() {
        return stand.ladungErsetzen(stand.aktuelleLadung.bewegt(0, 50, 0, -50, true))
    }
}
)";

// Gives each test a fresh workspace and a script object bound to it. Tests change data through
// rufe and then check the result on the C++ side through stand_, so both directions of the
// conversion are covered.
class WerteQml : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // any QML object is created.
        if (IsSkipped())
            return;
        stand_ = testArbeitsstand();
        engine_ = qmlEngine();
        objekt_.reset(qmlErzeugen(*engine_, editorenQml, stand_.get()));
        // A fatal failure in SetUp keeps the test body from running, so rufe can use objekt_
        // without a check.
        ASSERT_NE(objekt_, nullptr);
    }

    // Calls a script function by name with one argument or none; an invalid QVariant stands for
    // none. QML functions without type annotations take and return QVariant, hence the argument
    // types below.
    QVariant rufe(const char* funktion, QVariant argument = {}) {
        // Stays invalid when no function matches the name and argument count. It then reads as
        // false or as an empty list, so the checks for true also catch a misspelt name.
        QVariant antwort;
        if (argument.isValid())
            QMetaObject::invokeMethod(objekt_.get(), funktion, Q_RETURN_ARG(QVariant, antwort),
                                      Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(objekt_.get(), funktion, Q_RETURN_ARG(QVariant, antwort));
        return antwort;
    }

    // Members go in reverse order: first the script object, then its engine, and last the
    // workspace that the script refers to.
    std::unique_ptr<Arbeitsstand> stand_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> objekt_;
};

} // namespace

TEST_F(WerteQml, fahrzeugMitAchsenUndHindernissen) {
    // A copy, not a reference, so that it still holds the old id after the vehicle is replaced.
    const auto id = stand_->projekt().fahrzeuge[0].id;
    ASSERT_TRUE(rufe("fahrzeugBearbeiten").toBool());
    const auto& f = stand_->projekt().fahrzeuge[0];
    EXPECT_EQ(f.id, id);
    EXPECT_EQ(f.nutzlast, 5000.5);
    EXPECT_EQ(f.tuerHoehe, 2300);
    // The script never touches this field: an unset optional passes through the copy and back as
    // unset. The next one was assigned undefined, which clears it.
    EXPECT_FALSE(f.tuerBreite);
    EXPECT_FALSE(f.kostenJeFahrt);
    ASSERT_TRUE(f.achsen);
    EXPECT_EQ(f.achsen->art, TovaroKern::Achsen::Art::motorwagen);
    EXPECT_EQ(f.achsen->vorderachse, -1000);
    EXPECT_EQ(f.achsen->achsabstand, 1310);
    EXPECT_EQ(f.achsen->grenzeVorne.technisch, 7500);
    // Plain JavaScript objects with the members x to dz turn into Quader records, in the order of
    // the list.
    EXPECT_EQ(f.hindernisse, (std::vector<TovaroKern::Quader>{{3100, 0, 0, 1000, 250, 300},
                                                              {3100, 2200, 0, 1000, 250, 300}}));
    EXPECT_TRUE(stand_->geaendert());

    // The same values again change nothing (the workspace drops an equal vehicle); null clears an optional.
    stand_->setzeGeaendert(false);
    // Dropping an equal vehicle is no refusal, so the answer is still true; only the flag reset
    // above shows that nothing was stored.
    ASSERT_TRUE(rufe("fahrzeugBearbeiten").toBool());
    EXPECT_FALSE(stand_->geaendert());
    ASSERT_TRUE(rufe("achsgrenzeLoeschen").toBool());
    // The calls above had set this limit to 7500, so it is the null that emptied it.
    EXPECT_FALSE(stand_->projekt().fahrzeuge[0].achsen->grenzeVorne.technisch);
}

TEST_F(WerteQml, typenRegelnGebuehrUndPalette) {
    ASSERT_TRUE(rufe("typNeu", QStringLiteral("Kiste")).toBool());
    ASSERT_EQ(stand_->projekt().typen.size(), 1u);
    const auto& t = stand_->projekt().typen[0];
    EXPECT_EQ(t.name, "Kiste");
    EXPECT_EQ(t.laenge, 1200);
    EXPECT_EQ(t.drehung, TovaroKern::Drehung::hochachse);
    EXPECT_EQ(t.maxAuflast, 120);
    EXPECT_EQ(stand_->typenModell()->anzahl(), 1);

    // Refused: NaN, a length past the model's bound, an unknown case, a text in a number, no id, a negative
    // weight. Nothing changes.
    const auto vorher = stand_->projekt();
    // Each call takes a new copy of the stored type, so a field spoiled in one case does not carry
    // over into the next. The bound has to match the cases in typFalsch.
    for (int fall = 0; fall < 6; ++fall)
        EXPECT_FALSE(rufe("typFalsch", fall).toBool()) << fall;
    // Compares the whole project, so a refused change that was stored in part would show as well.
    EXPECT_EQ(stand_->projekt(), vorher);

    const QVariantList antworten = rufe("regelnUndLsva").toList();
    ASSERT_EQ(antworten.size(), 4);
    EXPECT_TRUE(antworten[0].toBool());
    EXPECT_TRUE(antworten[1].toBool());
    EXPECT_TRUE(antworten[2].toBool());
    // Read from the script's copy after tarife[2] became 2.5, so the rate follows the changed
    // list.
    EXPECT_EQ(antworten[3].toDouble(), 2.5);
    EXPECT_EQ(stand_->projekt().regeln.zugabe, 10);
    EXPECT_EQ(stand_->projekt().regeln.verteilung, TovaroKern::Verteilung::gleichmaessig);
    ASSERT_TRUE(stand_->projekt().lsva);
    EXPECT_EQ(stand_->projekt().lsva->kilometer, 250);
    // Only the third rate was changed; the first two come back as lsvaKopie delivered them.
    EXPECT_EQ(stand_->projekt().lsva->tarife, (std::vector<double>{3.26, 2.82, 2.5}));
    ASSERT_TRUE(stand_->projekt().palette);
    EXPECT_EQ(stand_->projekt().palette->ueberstand, 20);
    // The script sets nothing but ueberstand, so the name shows that paletteKopie starts from the
    // first template.
    EXPECT_EQ(stand_->projekt().palette->name, TovaroKern::Palettenvorlagen::alle().front().name);
}

// The move buttons: a moved copy of the shown load replaces it in the stored result; a load naming a
// vehicle outside the list is refused.
TEST_F(WerteQml, ladungErsetzenMitBewegterKiste) {
    // One type and one load with a single piece of it, so index 0 is the only valid type and piece
    // below.
    auto p = stand_->projekt();
    p.typen = {kiste("A", 1, 1000)};
    p.ergebnis = ergebnisMit({0});
    stand_->setzeProjekt(p);
    stand_->setzeGewaehlteKiste(0);

    const QVariantList jeTyp = rufe("stueckJeTyp").toList();
    ASSERT_EQ(jeTyp.size(), 1);
    EXPECT_EQ(jeTyp[0].toMap().value("typ").toInt(), 0);
    EXPECT_EQ(jeTyp[0].toMap().value("anzahl").toInt(), 1);

    // Accepted although the piece ends up below the floor: a bad position is stored and reported,
    // whereas indices outside the lists and values out of range are refused.
    ASSERT_TRUE(rufe("kisteBewegen").toBool());
    const auto& q = stand_->projekt().ergebnis->ladungen[0].platzierungen[0].quader;
    // Moved by 50 along x and -50 along z from the origin, with its size unchanged.
    EXPECT_EQ(q, (TovaroKern::Quader{50, 0, -50, 1000, 1000, 1000}));
    // Replacing the load keeps the selection, so the same piece can be moved again.
    EXPECT_EQ(stand_->gewaehlteKiste(), 0);
    EXPECT_TRUE(stand_->anzeige());
    // Below the floor: the checker names the piece.
    EXPECT_EQ(stand_->kistenMitVerstoss(), std::set<std::int64_t>{0});

    // A copy to spoil; the stored load changes only through ladungErsetzen.
    auto fremd = stand_->projekt().ergebnis->ladungen[0];
    fremd.fahrzeug = 3;
    EXPECT_FALSE(stand_->ladungErsetzen(fremd));
    // Each spoiled value is put back before the next one, so every refusal has a single cause.
    fremd.fahrzeug = 0;
    // The project has one type, so index 1 is just past the end.
    fremd.platzierungen[0].stueck.typ = 1;
    EXPECT_FALSE(stand_->ladungErsetzen(fremd));
    fremd.platzierungen[0].stueck.typ = 0;
    // The indices are valid again; now the position alone lies beyond what a document holds.
    fremd.platzierungen[0].quader.x = 1'000'000;
    EXPECT_FALSE(stand_->ladungErsetzen(fremd));
    // After three refusals the stored piece is still where the accepted move left it.
    EXPECT_EQ(stand_->projekt().ergebnis->ladungen[0].platzierungen[0].quader.x, 50);
}
