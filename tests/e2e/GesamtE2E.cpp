#include "GesamtE2EHilfe.hpp"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

// Tovaro from start to quit, in the window as a user meets it.

namespace {

// The index of a piece under some point of the 3D view and that point in the scene, found by asking the view
// what a click there would pick; none when no point of a coarse grid hits a piece.
std::optional<std::pair<int, QPointF>> stueckImBild(QQuickItem& ansicht) {
    auto* koordinator = ansicht.property("koordinator").value<QObject*>();
    if (!koordinator)
        return std::nullopt;
    for (int i = 2; i < 20; ++i)
        for (int j = 2; j < 20; ++j) {
            const double x = ansicht.width() * j / 20, y = ansicht.height() * i / 20;
            int kiste = -1;
            QMetaObject::invokeMethod(koordinator, "klick", Q_RETURN_ARG(int, kiste), Q_ARG(double, x),
                                      Q_ARG(double, y));
            if (kiste >= 0)
                return std::pair{kiste, ansicht.mapToScene(QPointF(x, y))};
        }
    return std::nullopt;
}

// Answers the next modal question of the widgets (the save question) with the button of this text, after
// leaving its picture; `gesehen` receives the question's text.
void beantworte(const QString& knopf, QString& gesehen, const std::function<void(const QImage&)>& bild) {
    auto* wache = new QTimer;
    wache->setInterval(20);
    QObject::connect(wache, &QTimer::timeout, [wache, knopf, &gesehen, bild] {
        auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!frage || !frage->isVisible())
            return;
        wache->stop();
        wache->deleteLater();
        gesehen = frage->text();
        bild(frage->grab().toImage());
        for (QAbstractButton* b : frage->buttons())
            if (b->text() == knopf) {
                b->click();
                return;
            }
        frage->reject();
    });
    wache->start();
}

} // namespace

// Opens the legal-profile sheet from the axle editor ("Quellen"), hands the picture of the open sheet to
// `offen` and closes it again with "Schliessen".
void GesamtE2E::rechtsprofilBlatt(const std::function<void(const QImage&)>& offen) {
    if (!stand().achsenOffen()) {
        zeige("achsen-aufklappen");
        klicke("achsen-aufklappen");
    }
    EXPECT_TRUE(stand().achsenOffen());
    zeige("rechtsprofil");
    klicke("rechtsprofil");
    EXPECT_TRUE(stand().rechtsprofilZeigen());
    QQuickItem* werte = element("rechtswerte");
    EXPECT_TRUE(werte != nullptr && warte([&] { return werte->isVisible(); }, 5000));
    offen(bild("rechtsprofil"));
    klicke("rechtsprofil-zu");
    EXPECT_FALSE(stand().rechtsprofilZeigen());
}

// A new project typed in: two package types through the entry form (the second added with Return), a second
// vehicle made from a template, with wheel arches, and a plan of it.
TEST_F(GesamtE2E, paketeEintippenFahrzeugAusVorlageRadkaestenPlanen) {
    TovaroApp::Testumgebung test = testmodus();
    test.zeitbudget = 0.3;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());

    tippe("eingabe-name", QStringLiteral("Karton"));
    tippe("eingabe-laenge", QStringLiteral("60"));
    tippe("eingabe-breite", QStringLiteral("40"));
    tippe("eingabe-hoehe", QStringLiteral("40"));
    tippe("eingabe-gewicht", QStringLiteral("18"));
    tippe("eingabe-anzahl", QStringLiteral("30"));
    klicke("hinzufuegen");
    ASSERT_EQ(stand().projekt().typen.size(), 1u);
    tippe("eingabe-name", QStringLiteral("Palette"));
    tippe("eingabe-laenge", QStringLiteral("120"));
    tippe("eingabe-breite", QStringLiteral("80"));
    tippe("eingabe-hoehe", QStringLiteral("150"));
    tippe("eingabe-gewicht", QStringLiteral("400"));
    tippe("eingabe-anzahl", QStringLiteral("6"));
    taste(Qt::Key_Return, Qt::NoModifier);
    ASSERT_FALSE(HasFatalFailure());
    const auto& typen = stand().projekt().typen;
    ASSERT_EQ(typen.size(), 2u);
    EXPECT_EQ(typen[0].name, "Karton");
    EXPECT_EQ(typen[0].laenge, 600); // typed in cm, kept in mm
    EXPECT_EQ(typen[0].anzahl, 30);
    EXPECT_EQ(typen[1].name, "Palette");
    EXPECT_EQ(typen[1].hoehe, 1500);
    EXPECT_DOUBLE_EQ(typen[1].gewicht, 400);
    EXPECT_EQ(stand().stueckzahl(), 36);
    EXPECT_NE(element("typ-0"), nullptr);
    EXPECT_NE(element("typ-1"), nullptr);
    bild("pakete");

    // A CSV file through the mapping sheet (the test folder's import.csv): the count column picked by hand.
    {
        QFile csv(QDir(ordner.path()).filePath(QStringLiteral("import.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Artikel;Länge;Breite;Höhe;Gewicht;Menge\nKiste;50;40;30;12;4\nRolle;120;30;30;20;2\n");
    }
    taste(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(warte([&] { return stand().property("csvOffen").toBool(); }, 10000)); // read in the background
    ASSERT_TRUE(
        warte([&] { return element("csv-uebernehmen") && element("csv-uebernehmen")->isVisible(); }, 5000));
    waehleInListe("csv-anzahl", 6); // "–" first, then the file's columns: "Menge" is the sixth
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stand().property("csvZuordnung").toMap().value("anzahl").toInt(), 5);
    bild("csv");
    klicke("csv-uebernehmen");
    EXPECT_TRUE(warte([&] { return !stand().property("csvOffen").toBool(); }, 10000));
    ASSERT_EQ(typen.size(), 4u);
    EXPECT_EQ(typen[2].name, "Kiste");
    EXPECT_EQ(typen[2].laenge, 500); // the sheet's unit is cm
    EXPECT_EQ(typen[2].anzahl, 4);
    EXPECT_EQ(typen[3].name, "Rolle");
    EXPECT_EQ(typen[3].anzahl, 2);
    EXPECT_EQ(stand().stueckzahl(), 42);
    // The import's message ("2 Pakettypen übernommen."), closed with its button.
    EXPECT_TRUE(stand().meldung().has_value());
    bild("csv-uebernommen");
    QMetaObject::invokeMethod(befehl("meldung"), "accept");
    EXPECT_FALSE(stand().meldung().has_value());

    // A second vehicle, made from the first template of the menu, then with wheel arches.
    klicke("fahrzeug-plus");
    ASSERT_EQ(stand().projekt().fahrzeuge.size(), 2u);
    klicke("fahrzeug-vorlage");
    ASSERT_TRUE(warte([&] { return befehl("fahrzeug-vorlagen")->property("opened").toBool(); }, 5000));
    bild("vorlagen");
    const QString vorlage = waehleImMenue("fahrzeug-vorlagen");
    ASSERT_FALSE(vorlage.isEmpty());
    const TovaroKern::Fahrzeug& neues = stand().projekt().fahrzeuge.back();
    // The menu may mark a template after its name.
    EXPECT_TRUE(vorlage.startsWith(QString::fromStdString(neues.name))) << vorlage.toStdString();
    EXPECT_TRUE(neues.quelle.has_value());
    EXPECT_TRUE(neues.hindernisse.empty());
    klicke("radkaesten");
    EXPECT_FALSE(stand().projekt().fahrzeuge.back().hindernisse.empty());
    bild("radkaesten");

    // The cartons go onto pallets first: the type editor of the selected row.
    klicke("typ-0");
    zeige("typ-palettieren");
    klicke("typ-palettieren");
    EXPECT_TRUE(stand().projekt().typen[0].palettieren);

    taste(Qt::Key_R);
    ASSERT_TRUE(warte([&] { return stand().anzeige().has_value() && !stand().laeuft(); }));
    const auto& ergebnis = *stand().projekt().ergebnis;
    ASSERT_TRUE(ergebnis.paletten.has_value());
    ASSERT_FALSE(ergebnis.paletten->empty());
    std::size_t geladen = 0;
    for (const auto& l : ergebnis.ladungen)
        geladen += l.platzierungen.size();
    EXPECT_GE(geladen, 1u);
    bild("geplant");

    // The packed-pallet sheet from the pallet overview, and closed again.
    QQuickItem* ansehen = elementMitAnfang(QStringLiteral("palette-ansehen-"));
    ASSERT_NE(ansehen, nullptr);
    zeige(ansehen->objectName().toLatin1().constData());
    klicke(*ansehen);
    ASSERT_TRUE(stand().property("palettenBlattOffen").toBool());
    ASSERT_TRUE(warte([&] { return element("palette-info") && element("palette-info")->isVisible(); }, 5000));
    EXPECT_TRUE(element("palette-info")->property("text").toString().contains(QStringLiteral("Kartons")));
    bild("palettenblatt");
    klicke("palette-schliessen");
    EXPECT_FALSE(stand().property("palettenBlattOffen").toBool());
}

// The road of a plan: the example from the menu, a run stopped with Ctrl+., a run to its end with Ctrl+R,
// the loading order stepped back and forth, a piece picked in the 3D view, saved with Ctrl+S, a new
// document, reopened with Ctrl+O to the same project, and quit (test mode: without a question).
TEST_F(GesamtE2E, planenStoppenSchrittweiseWaehlenSichernOeffnenBeenden) {
    TovaroApp::Testumgebung test = testmodus();
    test.erscheinung = QStringLiteral("hell");
    test.zeitbudget = 60; // long enough that the first run is still going when it is stopped
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(element("hinweis-leer"), nullptr);
    EXPECT_TRUE(element("hinweis-leer")->isVisible());
    bild("leer");

    ausloesen("beispielladung");
    ASSERT_EQ(stand().projekt().typen.size(), 5u);
    EXPECT_FALSE(stand().geaendert());
    bild("beispiel");

    // Ctrl+R starts a run; the run's button is now "Stopp", and Ctrl+. stops it with the best plan so far.
    taste(Qt::Key_R);
    ASSERT_TRUE(stand().laeuft());
    EXPECT_TRUE(element("stopp")->isVisible());
    EXPECT_FALSE(befehl("optimieren")->property("enabled").toBool());
    bild("laeuft");
    // Stopped once the run has a plan (its first progress report); a stop before that ends it without one.
    ASSERT_TRUE(warte([&] { return stand().zwischen().has_value(); }));
    taste(Qt::Key_Period);
    ASSERT_TRUE(warte([&] { return !stand().laeuft(); }));
    ASSERT_TRUE(stand().projekt().ergebnis.has_value());
    ASSERT_TRUE(stand().anzeige().has_value());
    EXPECT_TRUE(stand().anzeige()->abgebrochen);
    EXPECT_TRUE(element("status")->property("text").toString().contains(QStringLiteral("gestoppt")));
    bild("gestoppt");

    // A short budget (the rules' time budget), and Ctrl+R plans to the end.
    stand().setzeZeitbudget(0.5);
    taste(Qt::Key_R);
    ASSERT_TRUE(stand().laeuft());
    ASSERT_TRUE(warte([&] { return !stand().laeuft(); }));
    ASSERT_TRUE(stand().anzeige().has_value());
    EXPECT_FALSE(stand().anzeige()->abgebrochen);
    ASSERT_GE(stand().ladungAnzahl(), 1);
    EXPECT_TRUE(stand().geaendert()); // a finished run changes the document
    const auto stuecke =
        static_cast<std::int64_t>(stand().projekt().ergebnis->ladungen.front().platzierungen.size());
    ASSERT_GE(stuecke, 3);
    bild("optimiert");

    // The loading order: two pieces back, one forward.
    klicke("schritt-zurueck");
    klicke("schritt-zurueck");
    EXPECT_EQ(stand().sichtbar(), stuecke - 2);
    klicke("schritt-vor");
    EXPECT_EQ(stand().sichtbar(), stuecke - 1);
    bild("reihenfolge");

    // A click on a piece in the 3D view selects it.
    QQuickItem* ansicht = element("laderaum-3d");
    ASSERT_NE(ansicht, nullptr);
    const auto stueck = stueckImBild(*ansicht);
    ASSERT_TRUE(stueck.has_value()) << "no piece under any point of the 3D view";
    klickeBei(stueck->second);
    ASSERT_TRUE(stand().gewaehlteKiste().has_value());
    EXPECT_EQ(*stand().gewaehlteKiste(), stueck->first);
    bild("gewaehlt");

    // The sidebar scrolls to the selected piece; "50 mm zur Tür" moves it in the stored plan.
    const auto box = [&] {
        const auto& ladung = stand().projekt().ergebnis->ladungen.at(stand().gewaehlteLadung());
        return ladung.platzierungen.at(*stand().gewaehlteKiste()).quader;
    };
    const TovaroKern::Quader vorher = box();
    QQuickItem* zurTuer = element("kiste-zurueck");
    ASSERT_NE(zurTuer, nullptr);
    // Shown within the sidebar's visible part once the column's scrolling has come to rest.
    QQuickItem* leiste = element("seitenleiste");
    ASSERT_NE(leiste, nullptr);
    const auto sichtbarInLeiste = [&] {
        return zurTuer->isVisible() && rahmen(*leiste).contains(rahmen(*zurTuer));
    };
    ASSERT_TRUE(warte(sichtbarInLeiste, 5000));
    QTest::qWait(300);
    ASSERT_TRUE(sichtbarInLeiste());
    klicke("kiste-zurueck");
    EXPECT_EQ(box().x, vorher.x + 50);
    EXPECT_EQ(box().y, vorher.y);
    EXPECT_TRUE(stand().geaendert());
    bild("verschoben");

    // Ctrl+S writes the test folder's document; a new document, then Ctrl+O brings the same project back.
    taste(Qt::Key_S);
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("klicktest.tovaro"));
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_FALSE(stand().geaendert());
    const TovaroKern::Projekt gesichert = stand().projekt();
    ausloesen("neue-ladung");
    EXPECT_TRUE(stand().projekt().typen.empty());
    EXPECT_FALSE(stand().projekt().ergebnis.has_value());
    taste(Qt::Key_O);
    EXPECT_EQ(stand().projekt(), gesichert);
    EXPECT_EQ(stand().datei(), std::optional(datei));
    EXPECT_GE(stand().ladungAnzahl(), 1);
    bild("wieder-geoeffnet");

    // Ctrl+Shift+E writes the PDF load plan of the stored result into the test folder.
    taste(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QFile pdf(QDir(ordner.path()).filePath(QStringLiteral("ladeplan.pdf")));
    ASSERT_TRUE(warte([&] { return pdf.exists(); }, 60000));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // Quitting in test mode asks nothing and leaves the window's picture in the test folder.
    ausloesen("beenden");
    EXPECT_TRUE(beendet);
    EXPECT_TRUE(QFile::exists(QDir(ordner.path()).filePath(QStringLiteral("fenster.png"))));
}

// Outside test mode a changed document asks "Änderungen sichern?" before quitting: "Abbrechen" keeps the
// application running, "Nicht sichern" quits.
TEST_F(GesamtE2E, beendenFragtNachDemSichern) {
    TovaroApp::Testumgebung test; // test mode off
    TovaroApp::Arbeitsstand::Quellen quellen;
    quellen.einstellungsdatei = QDir(ordner.path()).filePath(QStringLiteral("einstellungen.ini"));
    starten(test, quellen);
    ASSERT_FALSE(HasFatalFailure());

    ausloesen("beispielladung");
    EXPECT_FALSE(stand().geaendert());
    klicke("fahrzeug-plus"); // a second vehicle: the document has changed
    ASSERT_TRUE(stand().geaendert());
    bild("geaendert");

    QString frage;
    const auto bildDerFrage = [this](const QImage& b) { sichern(b, "frage"); };
    beantworte(QStringLiteral("Abbrechen"), frage, bildDerFrage);
    ausloesen("beenden");
    EXPECT_EQ(frage, QStringLiteral("Änderungen sichern?"));
    EXPECT_FALSE(beendet);
    EXPECT_TRUE(fenster()->isVisible());
    EXPECT_TRUE(stand().geaendert());

    frage.clear();
    beantworte(QStringLiteral("Nicht sichern"), frage, bildDerFrage);
    ausloesen("beenden");
    EXPECT_EQ(frage, QStringLiteral("Änderungen sichern?"));
    EXPECT_TRUE(beendet);
}

// With the language "en" and the dark appearance the menus and panes read English and every pane, the 3D
// area included, is dark; the light appearance makes them light.
TEST_F(GesamtE2E, englischUndDunkel) {
    TovaroApp::Testumgebung test = testmodus();
    test.sprache = QStringLiteral("en");
    test.erscheinung = QStringLiteral("dunkel");
    test.zeitbudget = 0.3;
    test.beispiel = true;
    test.optimieren = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(warte([&] { return stand().anzeige().has_value() && !stand().laeuft(); }));

    EXPECT_EQ(befehl("menue-datei")->property("title").toString(), "File");
    EXPECT_EQ(befehl("menue-ladung")->property("title").toString(), "Load");
    EXPECT_EQ(element("optimieren")->property("text").toString(), "Optimize");
    EXPECT_TRUE(element("status")->property("text").toString().contains(QStringLiteral("vehicles")));

    const QImage aufnahme = bild("englisch-dunkel");
    for (const char* bereich : {"paketliste", "seitenleiste"}) {
        SCOPED_TRACE(bereich);
        EXPECT_LT(helligkeit(aufnahme, rahmen(*element(bereich))), 0.35);
    }
    // The 3D view's top corner shows the window's background through the scene.
    EXPECT_LT(helligkeit(aufnahme, rahmen(*element("laderaum-3d"), 0.12)), 0.35);

    // The legal-profile sheet reads English on dark ground too.
    rechtsprofilBlatt([&](const QImage& blatt) {
        ASSERT_NE(element("rechtsprofil-zu"), nullptr);
        EXPECT_EQ(element("rechtsprofil-zu")->property("text").toString(), "Close");
        EXPECT_LT(helligkeit(blatt, rahmen(*element("rechtswerte"))), 0.35);
    });
    // A line assembled in C++ from translated pieces.
    EXPECT_TRUE(element("achsen-gesetzlich")->property("text").toString().startsWith("Legal (CH): "));
}

TEST_F(GesamtE2E, hell) {
    TovaroApp::Testumgebung test = testmodus();
    test.erscheinung = QStringLiteral("hell");
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());

    const QImage aufnahme = bild("hell");
    for (const char* bereich : {"paketliste", "mitte", "seitenleiste"}) {
        SCOPED_TRACE(bereich);
        EXPECT_GT(helligkeit(aufnahme, rahmen(*element(bereich))), 0.65);
    }
    rechtsprofilBlatt(
        [&](const QImage& blatt) { EXPECT_GT(helligkeit(blatt, rahmen(*element("rechtswerte"))), 0.65); });
}
