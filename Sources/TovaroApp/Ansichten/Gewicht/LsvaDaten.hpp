#pragma once

// The heavy-vehicle fee calculator's field texts and result lines, rebuilt whenever the workspace changes,
// and the commits of its fields, which change the fee settings through the workspace.

#include "TovaroApp/Ansichten/Gewicht/LsvaTexte.hpp"
#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"

namespace TovaroApp {

class LsvaDaten : public TovaroApp::StandLeser {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kilometerText READ kilometerText NOTIFY geaendert)
    Q_PROPERTY(QString tarifText READ tarifText NOTIFY geaendert)
    // The chosen category 1 to 3; 0 when the stored one lies outside them.
    Q_PROPERTY(int kategorie READ kategorie NOTIFY geaendert)
    // The result area: "nichts", "abgabe" or "hinweis", its line, and the saving line (empty: none).
    Q_PROPERTY(QString ergebnisArt READ ergebnisArt NOTIFY geaendert)
    Q_PROPERTY(QString ergebnisText READ ergebnisText NOTIFY geaendert)
    Q_PROPERTY(QString ersparnisText READ ersparnisText NOTIFY geaendert)

  public:
    using StandLeser::StandLeser;

    QString kilometerText() const { return LSVARechner::kilometerText(lsva_); }
    QString tarifText() const { return LSVARechner::tarifText(lsva_); }
    int kategorie() const { return static_cast<int>(LSVARechner::kategorieWahl(lsva_).value_or(0)); }
    QString ergebnisArt() const;
    QString ergebnisText() const { return ergebnis_.text; }
    QString ersparnisText() const { return ergebnis_.ersparnis; }

    // The fields' commit functions: true when the typed text was taken, false when it is refused (the field
    // then shows the stored value again).
    Q_INVOKABLE bool kilometerUebernehmen(const QString& text);
    Q_INVOKABLE bool tarifUebernehmen(const QString& text);
    Q_INVOKABLE void kategorieWaehlen(int kategorie);

  private:
    void aktualisieren() override;

    TovaroKern::LSVA lsva_;
    LSVARechner::Ergebnis ergebnis_;
};

} // namespace TovaroApp
