#pragma once

// What the centre pane (Mitte.qml) shows and enables, computed once per change of the workspace and read by
// QML for free: the status line, the tab titles, the banner and hint texts and the stepper's figures. The
// stepper's controls write `sichtbar` through here, in whole numbers and bounded by the load shown at the
// moment of the write, so "all" never passes through a QML number.
//
// The workspace's derived figures (the bound, the shown load) are read when it announces them, at the end of
// a change; the plain fields (sichtbar, laeuft, the comparison, the summary, the project) are read when they
// change. So a change of several fields never makes the workspace compute its figures halfway through.

#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"
#include "TovaroApp/Ansichten/Mitte/MitteTexte.hpp"
#include "TovaroApp/Ansichten/Mitte/Regler.hpp"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace TovaroApp {

class MitteLogik : public StandLeser {
    Q_OBJECT
    QML_ELEMENT

    // "Optimieren" looks only at whether there are types; a run without pieces reports that itself.
    Q_PROPERTY(bool optimierenAn READ optimierenAn NOTIFY geaendert)
    Q_PROPERTY(QString status READ status NOTIFY geaendert)
    Q_PROPERTY(bool statusGruen READ statusGruen NOTIFY geaendert)
    Q_PROPERTY(QStringList tabTitel READ tabTitel NOTIFY geaendert)
    Q_PROPERTY(QString vergleichBanner READ vergleichBanner NOTIFY geaendert)
    Q_PROPERTY(bool hinweisZeigen READ hinweisZeigen NOTIFY geaendert)
    Q_PROPERTY(QString hinweis READ hinweis NOTIFY geaendert)
    Q_PROPERTY(bool testAbzeichen READ testAbzeichen NOTIFY geaendert)
    Q_PROPERTY(bool vergleichZeigen READ vergleichZeigen NOTIFY geaendert)

    // The loading-order stepper.
    Q_PROPERTY(int anzahl READ anzahl NOTIFY geaendert)
    Q_PROPERTY(int gezeigt READ gezeigt NOTIFY geaendert)
    Q_PROPERTY(int ende READ ende NOTIFY geaendert)
    Q_PROPERTY(bool zurueckAn READ zurueckAn NOTIFY geaendert)
    Q_PROPERTY(bool vorAn READ vorAn NOTIFY geaendert)
    Q_PROPERTY(bool schiebenAn READ schiebenAn NOTIFY geaendert)
    Q_PROPERTY(bool neuAbHierAn READ neuAbHierAn NOTIFY geaendert)
    Q_PROPERTY(QString zahl READ zahl NOTIFY geaendert)
    Q_PROPERTY(QString zahlBeschriftung READ zahlBeschriftung NOTIFY geaendert)

  public:
    using StandLeser::StandLeser;

    bool optimierenAn() const { return werte_.optimierenAn; }
    QString status() const { return werte_.status.text; }
    bool statusGruen() const { return werte_.status.gruen; }
    QStringList tabTitel() const { return werte_.tabTitel; }
    QString vergleichBanner() const { return werte_.vergleichBanner; }
    bool hinweisZeigen() const { return werte_.hinweisZeigen; }
    QString hinweis() const { return werte_.hinweis; }
    bool testAbzeichen() const { return werte_.testAbzeichen; }
    bool vergleichZeigen() const { return werte_.vergleichZeigen; }
    int anzahl() const;
    int gezeigt() const;
    int ende() const;
    bool zurueckAn() const { return werte_.regler.zurueckAn(); }
    bool vorAn() const { return werte_.regler.vorAn(); }
    bool schiebenAn() const { return werte_.regler.schiebenAn(); }
    bool neuAbHierAn() const { return werte_.neuAbHierAn; }
    QString zahl() const { return werte_.regler.zahl(); }
    QString zahlBeschriftung() const { return werte_.regler.zahlBeschriftung(); }

    // The stepper's buttons and slider.
    Q_INVOKABLE void zurueck();
    Q_INVOKABLE void vor();
    Q_INVOKABLE void schieben(double wert);

  protected:
    void aktualisieren() override { kennwerteLesen(); }
    void verbinde(Arbeitsstand& stand) override;

  private:
    struct Werte {
        bool optimierenAn = false;
        Mitte::Status status;
        QStringList tabTitel;
        QString vergleichBanner;
        bool hinweisZeigen = false;
        QString hinweis;
        bool testAbzeichen = false;
        bool vergleichZeigen = false; // the "Vorher/Nachher" switch
        Mitte::Regler regler;
        bool neuAbHierAn = false;
        bool operator==(const Werte&) const = default;
    };

    // Takes the derived figures it shows, then recomputes.
    void kennwerteLesen();
    // Recomputes from the fields and the figures last read.
    void neuBerechnen();

    // The figures as last announced: the bound and the number of placements of the shown load.
    TovaroKern::Schranke schranke_;
    std::int64_t ladungsGroesse_ = 0;
    Werte werte_;
};

} // namespace TovaroApp
