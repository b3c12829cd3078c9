// Re-planning from a step as a dispatcher does it: the example planned, then the loading-order stepper moved
// back one step at a time from the end of each load, and "Ab hier neu planen" pressed at every step, its
// message closed with Return.

#include "GesamtE2EHilfe.hpp"

namespace {

using NeuPlanenE2E = GesamtE2E;

} // namespace

// Without and with unloading stops: no answer claims that the rest does not fit while the load on screen
// passes the rule check (it then stays, and the message says so), and most steps re-plan.
TEST_F(NeuPlanenE2E, jederSchrittDesBeispiels) {
    TovaroApp::Testumgebung test = testmodus();
    test.beispiel = true;
    test.zeitbudget = 0.5;
    starten(test);
    ASSERT_FALSE(HasFatalFailure());

    for (const bool stellen : {false, true}) {
        SCOPED_TRACE(stellen ? "with unloading stops" : "with the example's rules");
        if (stellen) {
            zeige("regel-abladestellen");
            klicke("regel-abladestellen");
            ASSERT_TRUE(stand().projekt().regeln.abladestellenBeachten);
        }
        taste(Qt::Key_R);
        ASSERT_TRUE(warte([&] { return !stand().laeuft(); }));
        ASSERT_TRUE(stand().projekt().ergebnis.has_value());

        int schritte = 0, neu = 0, bleibt = 0, verweigert = 0;
        const auto ladungen = stand().ladungAnzahl();
        for (std::int64_t l = 0; l < ladungen; ++l) {
            stand().setzeGewaehlteLadung(l); // shows every step of that load
            const auto stuecke = std::ssize(
                stand().projekt().ergebnis->ladungen.at(static_cast<std::size_t>(l)).platzierungen);
            for (std::int64_t schritt = stuecke - 1; schritt >= 1; --schritt) {
                klicke("schritt-zurueck");
                ASSERT_EQ(stand().sichtbar(), schritt);
                const bool regelkonform = stand().verstoesse().empty();
                const auto vorher = stand().projekt().ergebnis->ladungen.at(static_cast<std::size_t>(l));
                klicke("neu-ab-hier");
                const QString meldung = stand().meldung().value_or(QString());
                ++schritte;
                if (meldung.startsWith(QStringLiteral("Stücke ab Schritt %1 neu geplant").arg(schritt + 1))) {
                    ++neu;
                } else if (meldung == QStringLiteral("Kein anderer regelkonformer Plan ab Schritt %1; die "
                                                     "Ladung bleibt, wie sie ist.")
                                          .arg(schritt + 1)) {
                    ++bleibt;
                    EXPECT_TRUE(regelkonform) << "step " << schritt;
                    EXPECT_EQ(stand().projekt().ergebnis->ladungen.at(static_cast<std::size_t>(l)), vorher)
                        << "step " << schritt;
                } else {
                    ++verweigert;
                    EXPECT_FALSE(regelkonform) << "step " << schritt << ": " << meldung.toStdString();
                }
                // The message is an alert: Return closes it, and the stepper stays at its step.
                taste(Qt::Key_Return, Qt::NoModifier);
                ASSERT_TRUE(warte([&] { return !stand().meldung().has_value(); }, 5000));
                ASSERT_TRUE(warte([&] { return !befehl("meldung")->property("visible").toBool(); }, 5000));
                ASSERT_EQ(stand().sichtbar(), schritt);
            }
        }
        std::printf("%s: %d steps, %d re-planned, %d kept, %d refused\n", stellen ? "stops" : "plain",
                    schritte, neu, bleibt, verweigert);
        EXPECT_GT(schritte, 100);
        EXPECT_GT(neu, schritte / 2);
        bild(stellen ? "stellen" : "regeln");
    }
}
