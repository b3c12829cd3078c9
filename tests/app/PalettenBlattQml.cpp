// The packed-pallet sheet in the main window: its lines, the layer line in its two forms, picking a carton in
// its picture, and closing with Return.

#include "BlattFenster.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

using namespace TovaroApp;

namespace {

// 12 cartons of 400 × 300 × 250 mm on a euro pallet, two layers of 6.
TovaroKern::GepacktePalette palette(std::optional<std::int64_t> lage, std::optional<std::int64_t> schranke) {
    TovaroKern::GepacktePalette p;
    p.palette = TovaroKern::Palettenvorlagen::alle().front();
    // Carton i takes column i % 3, row (i / 3) % 2 and layer i / 6. The last one, i = 11, lands at
    // x = 800, y = 300, z = 250, so index 11 is on the upper layer, which the click test relies
    // on.
    for (std::int64_t i = 0; i < 12; ++i)
        p.platzierungen.push_back(
            {{0, i}, {(i % 3) * 400, ((i / 3) % 2) * 300, (i / 6) * 250, 400, 300, 250}});
    // 25 + 168 gives the 193 kg, and 144 + 500 the 64.4 cm, that the info line is expected to
    // show; change them together.
    p.gewicht = 25 + 12 * 14;
    p.hoehe = 144 + 500;
    p.ladeTyp = 1;
    p.lageAnzahl = lage;
    p.lageSchranke = schranke;
    p.bezeichnung = "Palette Karton";
    return p;
}

class PalettenBlattQml : public BlattFenster {
  protected:
    // The carton type has the same measures as the cartons in palette(). Adding it changes the
    // project, so the change mark is reset last; otherwise the click test could not tell that a
    // click leaves the project unchanged.
    void vorbereiten(Arbeitsstand& stand) override {
        auto karton = kiste("Karton", 12);
        karton.laenge = 400, karton.breite = 300, karton.hoehe = 250;
        stand.typHinzufuegen(karton);
        stand.setzeGeaendert(false);
    }

    // Shows the pallet through the workspace, as the sheet follows its shown pallet. With the
    // sheet already open the wait ends at once, and the frames after it give the new content time
    // to arrive.
    void zeige(const TovaroKern::GepacktePalette& p) {
        stand_->setzeGezeigtePalette(p);
        ASSERT_TRUE(QTest::qWaitFor([&] { return blatt() && blatt()->property("opened").toBool(); }, 5000));
        // Two frames for the picture.
        for (int i = 0; i < 2; ++i) {
            fenster_->requestUpdate();
            QTest::qWait(60);
        }
    }
    // Looked up anew on each call, since the sheet comes and goes: null means that none is open,
    // which the tests check before the first pallet and after Return.
    QObject* blatt() const { return BlattFenster::blatt("paletten-blatt"); }
    QQuickItem* teil(const char* name) const { return imBlatt(blatt(), name); }
    // The named item must exist, so call it only while the sheet is open.
    QString text(const char* name) const { return teil(name)->property("text").toString(); }
};

} // namespace

TEST_F(PalettenBlattQml, zeilenUndLagenzeile) {
    EXPECT_EQ(blatt(), nullptr);
    zeige(palette(12, 12));
    bild("paletten-blatt.png");
    EXPECT_EQ(blatt()->property("width").toDouble(), 720);
    EXPECT_EQ(blatt()->property("height").toDouble(), 600);
    EXPECT_EQ(text("palette-titel"), QStringLiteral("Palette Karton"));
    EXPECT_EQ(text("palette-info"),
              QStringLiteral("Europalette (EPAL 1) · 12 Kartons · 193 kg · 64.4 cm hoch"));
    QQuickItem* lage = teil("palette-lage");
    ASSERT_NE(lage, nullptr);
    EXPECT_TRUE(lage->isVisible());
    EXPECT_EQ(lage->property("text").toString(),
              QStringLiteral("12 Kartons je Lage: optimal bewiesen (Flächenschranke 12)"));
    const QColor gruen = lage->property("color").value<QColor>();
    // A margin between the channels rather than an exact colour, so that another shade of green
    // still passes.
    EXPECT_GT(gruen.green(), gruen.red() + 60);

    // Another pallet in the open sheet: the other form, in the text colour.
    zeige(palette(11, 12));
    EXPECT_EQ(text("palette-lage"),
              QStringLiteral("11 Kartons je Lage, Flächenschranke 12 (Lücke 1; besser ist nicht sicher)"));
    EXPECT_NE(teil("palette-lage")->property("color").value<QColor>(), gruen);

    // Without a bound there is nothing to compare the 11 with, so the line is hidden although the
    // count is known.
    zeige(palette(11, std::nullopt));
    EXPECT_FALSE(teil("palette-lage")->isVisible());

    // Return closes the sheet and clears the shown pallet.
    taste(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stand_->gezeigtePalette().has_value(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return blatt() == nullptr; }, 5000));
}

TEST_F(PalettenBlattQml, einKlickWaehltEinenKartonUndAendertNichts) {
    zeige(palette(12, 12));
    QQuickItem* ansicht = teil("laderaum-3d");
    ASSERT_NE(ansicht, nullptr);
    auto* koordinator = qvariant_cast<Laderaum3DKoordinator*>(ansicht->property("koordinator"));
    ASSERT_NE(koordinator, nullptr);
    ASSERT_EQ(koordinator->kistenzahl(), 12);
    // A copy, not a reference, so that the comparison after the clicks sees any change to the
    // project.
    const auto projekt = stand_->projekt();

    // The top of the last carton, on the upper layer.
    const auto& kiste = koordinator->kisten()[11];
    // From the centre up by half the height, less 0.01, which keeps the point just inside the
    // carton's top. The projection gives a point in the view's own coordinates; the click needs it
    // mapped to the window.
    const QPointF oben =
        koordinator->projiziere(kiste.mitte + QVector3D(0, kiste.groesse.y() / 2 - 0.01f, 0));
    QTest::mouseClick(fenster_, Qt::LeftButton, {}, ansicht->mapToScene(oben).toPoint());
    EXPECT_EQ(blatt()->property("auswahl").toInt(), 11);
    EXPECT_EQ(koordinator->leuchtendeAuswahl(), std::optional<std::int64_t>(11));
    bild("paletten-blatt-auswahl.png");

    // Beside the pallet: nothing picked.
    QTest::mouseClick(fenster_, Qt::LeftButton, {}, ansicht->mapToScene(QPointF(5, 5)).toPoint());
    // -1 stands for no selection, so the click into the corner must also take back the earlier
    // pick of 11.
    EXPECT_EQ(blatt()->property("auswahl").toInt(), -1);
    EXPECT_EQ(stand_->projekt(), projekt);
    EXPECT_FALSE(stand_->geaendert());

    // "Schliessen" closes it.
    QQuickItem* schliessen = teil("palette-schliessen");
    ASSERT_NE(schliessen, nullptr);
    QTest::mouseClick(
        fenster_, Qt::LeftButton, {},
        schliessen->mapToScene(QPointF(schliessen->width() / 2, schliessen->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stand_->gezeigtePalette().has_value(); }, 5000));
}
