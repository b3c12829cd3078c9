#include "ArbeitsstandTestHilfe.hpp"
#include "GesamtE2EHilfe.hpp"

#include <QAccessible>
#include <QFile>
#include <QFileDialog>
#include <QTimer>

// The shell in the window: the message alert and the menus answer the keyboard as a desktop's do and leave
// the next click to the window; the menus show the commands' shortcuts; Qt's own dialogs speak German.

namespace {

class SchaleE2E : public GesamtE2E {
  protected:
    // The entry of a menu that shows the command `kennung`.
    QQuickItem* eintrag(const char* menue, const char* kennung) const {
        return teilMit(befehl(menue), "action", kennung);
    }
    // The legal-profile and packed-pallet sheets and the message alert, each brought up and taken down
    // through the workspace field that presents it.
    struct Blattfall {
        const char* name; // the sheet's identifier
        std::function<void(bool)> zeigen;
    };
    std::vector<Blattfall> blaetter() {
        TovaroKern::GepacktePalette palette;
        palette.palette = TovaroKern::Palettenvorlagen::alle().front();
        palette.bezeichnung = "Palette Karton";
        return {
            {"rechtsprofil-blatt", [this](bool an) { stand().setzeRechtsprofilZeigen(an); }},
            {"paletten-blatt",
             [this, palette](bool an) {
                 stand().setzeGezeigtePalette(an ? std::optional(palette) : std::nullopt);
             }},
            {"meldung",
             [this](bool an) {
                 stand().setzeMeldung(an ? std::optional(QStringLiteral("Hinweis")) : std::nullopt);
             }},
        };
    }
    // The visible texts drawn inside an item, in tree order.
    static QStringList texte(QQuickItem& item) {
        QStringList gefunden;
        for (QQuickItem* kind : item.childItems()) {
            if (!kind->isVisible())
                continue;
            const QString text = kind->property("text").toString();
            if (!text.isEmpty())
                gefunden.append(text);
            gefunden.append(texte(*kind));
        }
        return gefunden;
    }
};

// A window side that notes, at each panel, question or export, whether a menu of the bar was still drawn.
class MenueZeuge : public FalscheOberflaeche {
  public:
    std::function<bool()> menueOffen;
    std::vector<bool> offenBeimAufruf;

    std::optional<QString> oeffnenPanel(const QStringList& muster) override {
        notiere();
        return FalscheOberflaeche::oeffnenPanel(muster);
    }
    std::optional<QString> sichernPanel(const QString& vorschlag, const QStringList& muster) override {
        notiere();
        return FalscheOberflaeche::sichernPanel(vorschlag, muster);
    }
    Antwort sichernFrage() override {
        notiere();
        return FalscheOberflaeche::sichernFrage();
    }
    void ladeplanExportieren(TovaroApp::Arbeitsstand& stand, const std::optional<QString>& nach) override {
        notiere();
        FalscheOberflaeche::ladeplanExportieren(stand, nach);
    }

  private:
    void notiere() { offenBeimAufruf.push_back(menueOffen()); }
};

// Runs `lesen` on the next file dialog that opens and closes it with "Abbrechen".
void beimNaechstenDateidialog(std::function<void(QFileDialog&)> lesen) {
    auto* wache = new QTimer;
    wache->setInterval(20);
    QObject::connect(wache, &QTimer::timeout, [wache, lesen = std::move(lesen)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        wache->stop();
        wache->deleteLater();
        lesen(*dialog);
        dialog->reject();
    });
    wache->start();
}

} // namespace

// Return and Enter answer the message alert with its "OK", Escape dismisses it, and the click that follows
// reaches the window: before, Return left the alert open, and the next click only closed it.
TEST_F(SchaleE2E, eineMitReturnGeschlosseneMeldungLaesstDenNaechstenKlickDurch) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());

    struct Schritt {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        const char* einheit;
        TovaroApp::Masseinheit danach;
    };
    const Schritt schritte[] = {
        {Qt::Key_Return, Qt::NoModifier, "einheit-1", TovaroApp::Masseinheit::mm},
        {Qt::Key_Enter, Qt::KeypadModifier, "einheit-2", TovaroApp::Masseinheit::in},
        {Qt::Key_Escape, Qt::NoModifier, "einheit-0", TovaroApp::Masseinheit::cm},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.einheit);
        // Ctrl+O opens the test folder's document, which is not there: the alert says so.
        taste(Qt::Key_O);
        ASSERT_TRUE(stand().meldung().has_value());
        ASSERT_TRUE(warte([&] { return offen("meldung"); }, 5000));
        bild("meldung");
        taste(s.taste, s.mit);
        EXPECT_FALSE(stand().meldung().has_value());
        EXPECT_TRUE(warte([&] { return !befehl("meldung")->property("visible").toBool(); }, 5000));

        klicke(s.einheit);
        EXPECT_EQ(stand().einheit(), s.danach);
    }
}

// A menu of the menu bar closed with Escape while the pointer rests on its title: the next click on a
// title opens that menu. Before, the bar stayed in its open-menus mode, so the pointer's way to the next
// title opened that menu and the click closed it again, or a click on the same title did nothing.
TEST_F(SchaleE2E, einMitEscapeGeschlossenesMenueLaesstDenNaechstenKlickDurch) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    QQuickItem* datei = menuetitel("menue-datei");
    QQuickItem* ladung = menuetitel("menue-ladung");
    ASSERT_NE(datei, nullptr);
    ASSERT_NE(ladung, nullptr);

    const std::pair<QQuickItem*, const char*> schritte[] = {
        {datei, "menue-datei"}, {ladung, "menue-ladung"}, {ladung, "menue-ladung"}, {datei, "menue-datei"}};
    for (const auto& [titel, kennung] : schritte) {
        SCOPED_TRACE(kennung);
        zeigeUndKlicke(*titel);
        ASSERT_TRUE(warte([&] { return offen(kennung); }, 5000));
        taste(Qt::Key_Escape, Qt::NoModifier);
        ASSERT_TRUE(warte([&] { return !offen(kennung); }, 5000));
    }
    bild("nach-escape");

    // The window's own controls take the click too.
    zeigeUndKlicke(*element("einheit-1"));
    EXPECT_EQ(stand().einheit(), TovaroApp::Masseinheit::mm);
}

// The menus show each command's keyboard shortcut beside it, as the German desktop writes it; "Optimieren"
// is disabled while the type list is empty, like the centre pane's button, and its key then does nothing.
TEST_F(SchaleE2E, dieMenuesZeigenIhreTastenkuerzel) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());

    zeigeUndKlicke(*menuetitel("menue-datei"));
    ASSERT_TRUE(warte([&] { return offen("menue-datei"); }, 5000));
    const std::pair<const char*, const char*> kuerzel[] = {
        {"neue-ladung", "Strg+N"},
        {"oeffnen", "Strg+O"},
        {"csv-importieren", "Strg+Umschalt+I"},
        {"sichern", "Strg+S"},
        {"sichern-unter", "Strg+Umschalt+S"},
        {"ladeplan-pdf", "Strg+Umschalt+E"},
        {"beenden", "Strg+Q"},
        {"beispielladung", nullptr},
    };
    const qreal breite = befehl("menue-datei")->property("width").toReal();
    for (const auto& [kennung, text] : kuerzel) {
        SCOPED_TRACE(kennung);
        QQuickItem* e = eintrag("menue-datei", kennung);
        ASSERT_NE(e, nullptr);
        const QStringList gezeigt = texte(*e);
        EXPECT_EQ(gezeigt.contains(QString::fromUtf8(text ? text : "")), text != nullptr)
            << gezeigt.join('|').toStdString();
        // Text and shortcut fit beside each other.
        EXPECT_LE(e->implicitWidth(), breite);
    }
    bild("menue-datei");
    taste(Qt::Key_Escape, Qt::NoModifier);

    zeigeUndKlicke(*menuetitel("menue-ladung"));
    ASSERT_TRUE(warte([&] { return offen("menue-ladung"); }, 5000));
    QQuickItem* optimieren = eintrag("menue-ladung", "optimieren");
    ASSERT_NE(optimieren, nullptr);
    EXPECT_TRUE(texte(*optimieren).contains(QStringLiteral("Strg+R")));
    EXPECT_TRUE(texte(*eintrag("menue-ladung", "stopp")).contains(QStringLiteral("Strg+.")));
    EXPECT_FALSE(optimieren->isEnabled());
    bild("menue-ladung");
    taste(Qt::Key_Escape, Qt::NoModifier);
    taste(Qt::Key_R);
    EXPECT_FALSE(stand().laeuft());
    EXPECT_FALSE(stand().meldung().has_value());

    // A type of no pieces is enough: the command runs, and the workspace says what is missing.
    TovaroKern::Pakettyp kiste;
    kiste.id = TovaroKern::UUID::zufaellig();
    kiste.name = "Kiste";
    kiste.laenge = kiste.breite = kiste.hoehe = 400;
    kiste.gewicht = 10;
    kiste.anzahl = 0;
    stand().typHinzufuegen(kiste);
    EXPECT_TRUE(befehl("optimieren")->property("enabled").toBool());
    taste(Qt::Key_R);
    EXPECT_EQ(stand().meldung(), std::optional(QStringLiteral("Zuerst Pakete hinzufügen.")));
}

// The legal-profile and packed-pallet sheets and the message alert are modal: while one is up, no command of
// the window acts by its shortcut, and the commands show disabled; closing it gives them back.
TEST_F(SchaleE2E, hinterBlaetternUndMeldungWirktKeinBefehl) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    const auto beispiel = stand().projekt().typen;
    QFile csv(QDir(ordner.path()).filePath(QStringLiteral("import.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Name;Länge;Breite;Höhe\nKiste;50;40;30\n");
    csv.close();

    // The key tried behind each sheet, in the order of `blaetter()`.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {
        {Qt::Key_N, Qt::ControlModifier},
        {Qt::Key_R, Qt::ControlModifier},
        {Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier},
    };
    const auto faelle = blaetter();
    ASSERT_EQ(faelle.size(), std::size(tasten));
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const Blattfall& f = faelle[i];
        SCOPED_TRACE(f.name);
        f.zeigen(true);
        EXPECT_FALSE(befehl("neue-ladung")->property("enabled").toBool());
        EXPECT_FALSE(befehl("optimieren")->property("enabled").toBool());
        EXPECT_TRUE(befehl("beenden")->property("enabled").toBool());
        ASSERT_TRUE(warte([&] { return offen(f.name); }, 5000));
        taste(tasten[i].first, tasten[i].second);
        bild(f.name);
        EXPECT_FALSE(stand().laeuft());
        EXPECT_FALSE(stand().csvLaeuft());
        EXPECT_FALSE(stand().csvTabelle());
        EXPECT_EQ(stand().projekt().typen, beispiel);
        f.zeigen(false);
        EXPECT_TRUE(befehl("neue-ladung")->property("enabled").toBool());
        EXPECT_TRUE(befehl("optimieren")->property("enabled").toBool());
    }
    // The same key without a sheet acts.
    taste(Qt::Key_N);
    EXPECT_TRUE(stand().projekt().typen.empty());
}

// A sheet or the message alert that comes up while a menu of the bar is open closes the menu first. Before,
// the menu stayed drawn over the sheet, its entries took no click, "Beenden" and Ctrl+Q did nothing, and
// Escape acted on the sheet beneath. The bar leaves its open-menus mode too: no key opens a menu under the
// sheet, and once the sheet has gone the pointer's way to another title opens nothing until it is clicked.
TEST_F(SchaleE2E, einBlattSchliesstDasOffeneMenue) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());

    for (const Blattfall& f : blaetter()) {
        SCOPED_TRACE(f.name);
        zeigeUndKlicke(*menuetitel("menue-datei"));
        ASSERT_TRUE(warte([&] { return offen("menue-datei"); }, 5000));
        f.zeigen(true);
        ASSERT_TRUE(offen(f.name));
        EXPECT_FALSE(menueSichtbar());
        bild(f.name);
        // The keys are the sheet's: the arrow that would open the menu opens none, and Escape closes the
        // sheet; the commands come back.
        taste(Qt::Key_Down, Qt::NoModifier);
        EXPECT_FALSE(menueSichtbar());
        taste(Qt::Key_Escape, Qt::NoModifier);
        EXPECT_TRUE(warte([&] { return !offen(f.name); }, 5000));
        EXPECT_TRUE(befehl("neue-ladung")->property("enabled").toBool());
        EXPECT_FALSE(menueSichtbar());
        zeigeUndKlicke(*menuetitel("menue-ladung"));
        EXPECT_TRUE(warte([&] { return offen("menue-ladung"); }, 5000));
        taste(Qt::Key_Escape, Qt::NoModifier);
        ASSERT_TRUE(warte([&] { return !menueSichtbar(); }, 5000));
    }

    // Whatever opens a menu under a sheet, it closes at once.
    zeigeUndKlicke(*menuetitel("menue-datei"));
    ASSERT_TRUE(warte([&] { return offen("menue-datei"); }, 5000));
    stand().setzeRechtsprofilZeigen(true);
    QMetaObject::invokeMethod(befehl("menue-ladung"), "open");
    EXPECT_FALSE(menueSichtbar());
    // Closing the window then passes the quit guard, which in test mode lets it close.
    fenster()->close();
    EXPECT_FALSE(fenster()->isVisible());
}

// A click beside the legal-profile or packed-pallet sheet or the message alert leaves it open and does
// nothing behind it, as beside the mapping sheet. Before, the legal-profile sheet and the alert closed on
// that click and swallowed it: a click on a row of the package list closed them and did not select the row.
TEST_F(SchaleE2E, einKlickNebenDasBlattTutNichts) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    const auto gewaehlt = stand().gewaehlterTyp();
    ASSERT_TRUE(gewaehlt.has_value());
    ASSERT_NE(stand().projekt().typen.at(1).id, *gewaehlt);

    for (const Blattfall& f : blaetter()) {
        SCOPED_TRACE(f.name);
        f.zeigen(true);
        ASSERT_TRUE(warte([&] { return offen(f.name); }, 5000));
        klicke("typ-1");
        QTest::qWait(100); // a closing sheet would be gone by now
        EXPECT_TRUE(offen(f.name));
        EXPECT_EQ(stand().gewaehlterTyp(), gewaehlt);
        bild(f.name);
        // Escape still closes it.
        taste(Qt::Key_Escape, Qt::NoModifier);
        EXPECT_TRUE(warte([&] { return !offen(f.name); }, 5000));
        EXPECT_TRUE(befehl("neue-ladung")->property("enabled").toBool());
    }
    // Without a sheet the same click selects the row.
    klicke("typ-1");
    EXPECT_EQ(stand().gewaehlterTyp(), stand().projekt().typen.at(1).id);
}

// German, the language shown by default, is the language of Qt's own dialogs too: the open panel reads
// "Öffnen", "Suchen in:" and "Abbrechen".
TEST_F(SchaleE2E, derDateidialogSprichtDeutsch) {
    TovaroApp::Testumgebung test; // test mode off: the real panels
    TovaroApp::Arbeitsstand::Quellen quellen;
    quellen.einstellungsdatei = QDir(ordner.path()).filePath(QStringLiteral("einstellungen.ini"));
    starten(test, quellen);
    ASSERT_FALSE(HasFatalFailure());

    QString titel, suchenIn, abbrechen;
    beimNaechstenDateidialog([&](QFileDialog& dialog) {
        titel = dialog.windowTitle();
        suchenIn = dialog.labelText(QFileDialog::LookIn);
        abbrechen = dialog.labelText(QFileDialog::Reject);
        sichern(dialog.grab().toImage(), "dateidialog");
    });
    ausloesen("oeffnen");
    EXPECT_EQ(titel, QStringLiteral("Öffnen"));
    EXPECT_EQ(suchenIn, QStringLiteral("Suchen in:"));
    EXPECT_EQ(abbrechen, QStringLiteral("Abbrechen"));
    EXPECT_FALSE(stand().meldung().has_value());
}

// A command chosen in the "Datei" menu that opens a file panel, the save question or the PDF export, each
// with an event loop of its own, opens it only once the menu has closed: before, the menu stayed drawn behind
// the dialog. The same command by its shortcut, with no menu open, acts at once. Either way the menu bar is
// left as after any entry: no title kept highlighted, and the next click on a title opens its menu.
TEST_F(SchaleE2E, dialogeOeffnenErstNachDemMenue) {
    TovaroApp::Testumgebung test; // test mode off: panels and the save question
    TovaroApp::Arbeitsstand::Quellen quellen;
    quellen.einstellungsdatei = QDir(ordner.path()).filePath(QStringLiteral("einstellungen.ini"));
    starten(test, quellen);
    ASSERT_FALSE(HasFatalFailure());
    MenueZeuge zeuge;
    zeuge.menueOffen = [&] { return menueSichtbar(); };
    stand().setzeOberflaeche(&zeuge);
    // The workspace lets go of the witness before it goes, also when the test ends early.
    struct Abmelden {
        TovaroApp::Arbeitsstand& stand;
        ~Abmelden() { stand.setzeOberflaeche(nullptr); }
    } abmelden{stand()};
    // A stored result for the PDF export.
    TovaroKern::Projekt projekt = TovaroApp::Arbeitsstand::standardProjekt();
    projekt.typen = {kiste("Kiste", 1)};
    projekt.ergebnis = ergebnisMit({0});
    stand().setzeProjekt(projekt);

    // With unsaved changes the document commands and quitting ask first ("Abbrechen": nothing more).
    const std::pair<const char*, bool> befehle[] = {
        {"oeffnen", false},       {"csv-importieren", false}, {"sichern", false},
        {"sichern-unter", false}, {"ladeplan-pdf", false},    {"neue-ladung", true},
        {"beispielladung", true}, {"beenden", true},
    };
    for (const auto& [kennung, geaendert] : befehle) {
        SCOPED_TRACE(kennung);
        stand().setzeGeaendert(geaendert);
        const std::size_t vorher = zeuge.offenBeimAufruf.size();
        zeigeUndKlicke(*menuetitel("menue-datei"));
        ASSERT_TRUE(warte([&] { return offen("menue-datei"); }, 5000));
        QQuickItem* e = eintrag("menue-datei", kennung);
        ASSERT_NE(e, nullptr);
        zeigeUndKlicke(*e);
        ASSERT_TRUE(warte([&] { return zeuge.offenBeimAufruf.size() > vorher; }, 5000));
        EXPECT_EQ(zeuge.offenBeimAufruf.size(), vorher + 1);
        EXPECT_FALSE(zeuge.offenBeimAufruf.back());
        ASSERT_TRUE(warte([&] { return !offen("menue-datei"); }, 5000));
        // The bar lets go of the title, as after any entry.
        EXPECT_FALSE(menuetitel("menue-datei")->property("highlighted").toBool());
    }
    EXPECT_FALSE(beendet);

    // By its shortcut, the panel opens before the key press has returned.
    stand().setzeGeaendert(false);
    const std::size_t vorher = zeuge.offenBeimAufruf.size();
    taste(Qt::Key_O);
    EXPECT_EQ(zeuge.offenBeimAufruf.size(), vorher + 1);

    // By its shortcut with the menu open and the pointer on its title: the menu closes first, and the bar
    // lets the next click on the title open it again.
    zeigeUndKlicke(*menuetitel("menue-datei"));
    ASSERT_TRUE(warte([&] { return offen("menue-datei"); }, 5000));
    taste(Qt::Key_O);
    ASSERT_TRUE(warte([&] { return zeuge.offenBeimAufruf.size() > vorher + 1; }, 5000));
    EXPECT_FALSE(zeuge.offenBeimAufruf.back());
    zeigeUndKlicke(*menuetitel("menue-datei"));
    EXPECT_TRUE(warte([&] { return offen("menue-datei"); }, 5000));
}

// The window's picture that a test-mode run leaves at quit shows the window, not a message still open over
// its middle (the demonstration of ./run.sh ended with "Ladeplan gesichert." over the 3D load).
TEST_F(SchaleE2E, dasFensterbildZeigtKeineOffeneMeldung) {
    starten(testmodus());
    ASSERT_FALSE(HasFatalFailure());
    const QImage ohne = bild("ohne-meldung");

    taste(Qt::Key_O); // the test folder holds no document: a message
    ASSERT_TRUE(stand().meldung().has_value());
    ASSERT_TRUE(warte([&] { return offen("meldung"); }, 5000));
    auto* meldung = befehl("meldung");
    auto* flaeche = meldung->property("contentItem").value<QQuickItem*>()->parentItem();
    const QRect stelle = rahmen(*flaeche).toAlignedRect();
    const QImage mit = bild("mit-meldung");
    ASSERT_NE(mit.copy(stelle), ohne.copy(stelle));

    ausloesen("beenden");
    ASSERT_TRUE(beendet);
    const QImage gesichert(QDir(ordner.path()).filePath(QStringLiteral("fenster.png")));
    ASSERT_FALSE(gesichert.isNull());
    EXPECT_TRUE(gesichert.convertToFormat(ohne.format()).copy(stelle) == ohne.copy(stelle));
}

// Accessibility names are words a screen reader can speak: the visible text or the control's label, never the
// identifier that tests find the control by.
TEST_F(SchaleE2E, zugaenglicheNamenSindWorte) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    test.optimieren = true;
    test.zeitbudget = 0.3;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(warte([&] { return stand().anzeige().has_value() && !stand().laeuft(); }));
    stand().setzeAchsenOffen(true);
    stand().setzeGewaehlteKiste(0);
    QTest::qWait(50);

    const auto name = [](QQuickItem* item) {
        QAccessibleInterface* zugang = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        return zugang ? zugang->text(QAccessible::Name) : QString();
    };
    int benannt = 0;
    std::vector<QQuickItem*> offen{fenster()->contentItem()};
    while (!offen.empty()) {
        QQuickItem* item = offen.back();
        offen.pop_back();
        const auto kinder = item->childItems();
        offen.insert(offen.end(), kinder.begin(), kinder.end());
        if (item->objectName().isEmpty() || !QAccessible::queryAccessibleInterface(item))
            continue;
        ++benannt;
        EXPECT_NE(name(item), item->objectName());
    }
    EXPECT_GT(benannt, 20);

    const std::pair<const char*, const char*> namen[] = {
        {"laderaum-3d", "Laderaum in 3D"},
        {"eingabe-name", "Bezeichnung"},
        {"eingabe-laenge", "Länge"},
        {"ladeliste-anzahl", "5 Typen, 119 Stück"},
        {"typenliste", "Ladeliste"},
        {"typ-0", "Palette Getränke"},
        {"einheit", "Masse in"},
        {"fortschritt", "Fortschritt"},
        {"reihenfolge", "Ladereihenfolge"},
        {"kiste-zurueck", "50 mm zur Tür"},
        {"kennzahlen", "Kennzahlen"},
        {"achsen-aufklappen", "Achsen: Motorwagen"},
    };
    for (const auto& [kennung, wort] : namen)
        EXPECT_EQ(name(element(kennung)), QString::fromUtf8(wort)) << kennung;
}
