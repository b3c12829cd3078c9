// The views as a user meets them in the running program: a palletized plan whose pieces look like their
// types in the package list, the camera presets that fit the 3D area below its toolbar also after the window
// was narrowed, the status line's singular and the PDF load plan written from the menu.

#include "GesamtE2EHilfe.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

#include <QFile>

#include <map>
#include <set>

namespace {

using AnsichtenE2E = GesamtE2E;

std::string s(const QColor& farbe) {
    return farbe.name().toStdString();
}

} // namespace

// "Karton klein" of the example marked "palettieren" and planned: every loose piece in the 3D view has the
// colour of its type's swatch in the package list, and the pallets a colour that no loose piece and no swatch
// has, on every vehicle.
TEST_F(AnsichtenE2E, palettiertePlanungInDenFarbenDerPaketliste) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    test.zeitbudget = 0.5;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());

    klicke("typ-2");
    ASSERT_EQ(stand().projekt().typen[2].name, "Karton klein");
    klicke("typ-palettieren");
    ASSERT_TRUE(stand().projekt().typen[2].palettieren);
    taste(Qt::Key_R);
    ASSERT_TRUE(warte([&] { return !stand().laeuft() && stand().projekt().ergebnis.has_value(); }));
    const auto& ergebnis = *stand().projekt().ergebnis;
    ASSERT_TRUE(ergebnis.ladeTypen && ergebnis.paletten);

    std::map<std::string, std::string> liste;
    for (const auto& zeile : stand().typenModell()->zeilen())
        liste[zeile.typ.name] = s(zeile.anzeigeFarbe);

    int paletten = 0;
    for (std::size_t l = 0; l < ergebnis.ladungen.size(); ++l) {
        if (ergebnis.ladungen.size() > 1)
            klicke(QStringLiteral("fahrzeug-tabs-%1").arg(l).toLatin1().constData());
        ASSERT_EQ(stand().gewaehlteLadung(), static_cast<std::int64_t>(l));
        auto* koordinator =
            element("laderaum-3d")->property("koordinator").value<TovaroApp::Laderaum3DKoordinator*>();
        ASSERT_NE(koordinator, nullptr);
        const auto& platzierungen = ergebnis.ladungen[l].platzierungen;
        const auto& kisten = koordinator->kisten();
        ASSERT_EQ(kisten.size(), platzierungen.size());
        std::set<std::string> lose, palettenfarben;
        for (std::size_t i = 0; i < kisten.size(); ++i) {
            const auto& typ = (*ergebnis.ladeTypen)[static_cast<std::size_t>(platzierungen[i].stueck.typ)];
            if (ergebnis.palette(platzierungen[i].stueck)) {
                palettenfarben.insert(s(kisten[i].farbe));
                ++paletten;
                continue;
            }
            lose.insert(s(kisten[i].farbe));
            ASSERT_EQ(liste.count(typ.name), 1u) << typ.name;
            EXPECT_EQ(s(kisten[i].farbe), liste[typ.name]) << typ.name;
        }
        for (const auto& farbe : palettenfarben) {
            EXPECT_EQ(lose.count(farbe), 0u) << farbe;
            for (const auto& [name, swatch] : liste)
                EXPECT_NE(farbe, swatch) << name;
        }
        bild("palettiert");
    }
    EXPECT_GT(paletten, 0);

    // The load plan from the menu: written into the test folder.
    ausloesen("ladeplan-pdf");
    EXPECT_EQ(stand().meldung().value_or(QString()), QString::fromUtf8("Ladeplan gesichert."));
    EXPECT_TRUE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("ladeplan.pdf"))));
}

// Each camera preset, chosen by its segment, shows the whole vehicle below the toolbar and fills the area
// under it across its width or its height; after the window was narrowed to its smallest size the picture is
// fitted again.
TEST_F(AnsichtenE2E, jederBlickPasstUnterDieLeisteAuchNachDemVerkleinern) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    test.optimieren = true;
    test.zeitbudget = 0.5;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(warte([&] { return !stand().laeuft() && stand().projekt().ergebnis.has_value(); }));

    QQuickItem* ansicht = element("laderaum-3d");
    QQuickItem* leiste = element("werkzeugleiste");
    ASSERT_TRUE(ansicht && leiste);
    auto* koordinator = ansicht->property("koordinator").value<TovaroApp::Laderaum3DKoordinator*>();
    ASSERT_NE(koordinator, nullptr);

    const auto pruefe = [&](const char* wie) {
        for (int blick = 0; blick < 4; ++blick) {
            klicke(QStringLiteral("blick-%1").arg(blick).toLatin1().constData());
            QTest::qWait(50);
            QRectF umriss;
            for (const QVector3D& ecke : koordinator->kasten().ecken()) {
                const QPointF p = ansicht->mapToScene(koordinator->projiziere(ecke));
                umriss = umriss.isNull() ? QRectF(p, QSizeF(1e-6, 1e-6))
                                         : umriss.united(QRectF(p, QSizeF(1e-6, 1e-6)));
            }
            const QRectF bereich = rahmen(*ansicht);
            const double leisteUnten = rahmen(*leiste).bottom();
            const QRectF frei(bereich.left(), leisteUnten, bereich.width(), bereich.bottom() - leisteUnten);
            const std::string was = std::string(wie) + "-blick-" + std::to_string(blick);
            EXPECT_GE(umriss.left(), frei.left() - 0.5) << was;
            EXPECT_LE(umriss.right(), frei.right() + 0.5) << was;
            EXPECT_GE(umriss.top(), frei.top()) << was;
            EXPECT_LE(umriss.bottom(), frei.bottom() + 0.5) << was;
            EXPECT_GT(std::max(umriss.width() / frei.width(), umriss.height() / frei.height()), 0.95) << was;
            bild(was.c_str());
        }
    };
    pruefe("gross");
    fenster()->resize(fenster()->minimumSize());
    ASSERT_TRUE(warte([&] { return fenster()->width() == fenster()->minimumWidth(); }, 5000));
    QTest::qWait(100);
    pruefe("klein");
}

// One vehicle in the singular: a small type typed in gives "mindestens 1 Fahrzeug" in the status line.
TEST_F(AnsichtenE2E, statuszeileInDerEinzahl) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    tippe("eingabe-name", QStringLiteral("Kiste"));
    tippe("eingabe-laenge", QStringLiteral("60"));
    tippe("eingabe-breite", QStringLiteral("40"));
    tippe("eingabe-hoehe", QStringLiteral("40"));
    tippe("eingabe-gewicht", QStringLiteral("18"));
    tippe("eingabe-anzahl", QStringLiteral("3"));
    klicke("hinzufuegen");
    ASSERT_EQ(stand().projekt().typen.size(), 1u);
    EXPECT_TRUE(element("status")->property("text").toString().startsWith(
        QString::fromUtf8("mindestens 1 Fahrzeug (")))
        << element("status")->property("text").toString().toStdString();
    bild("einzahl");
}
