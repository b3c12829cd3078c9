#pragma once

// The texts of the sidebar's result groups about the shown load (key figures, selected piece, rule
// violations), built once whenever the workspace changes and read by the QML for free;
// and the two actions of the selected-piece group: moving the piece and opening its packed pallet.

#include "TovaroApp/Ansichten/Seitenleiste/SeitenleisteTexte.hpp"
#include "TovaroApp/Ansichten/Gemeinsam/StandLeser.hpp"

#include <QStringList>
#include <QVariantList>

namespace TovaroApp {

class SeitenleisteDaten : public TovaroApp::StandLeser {
    Q_OBJECT
    QML_ELEMENT

    // Key figures: one map per row with titel, text, kennung and stil ("normal", "ziffern", "klein",
    // "suche"); empty without a shown load.
    Q_PROPERTY(QVariantList kennzahlZeilen READ kennzahlZeilen NOTIFY geaendert)
    // The selected piece; auswahlSichtbar is false when no placement of the shown load is selected.
    Q_PROPERTY(bool auswahlSichtbar READ auswahlSichtbar NOTIFY geaendert)
    Q_PROPERTY(QString auswahlUeberschrift READ auswahlUeberschrift NOTIFY geaendert)
    Q_PROPERTY(QString auswahlMasse READ auswahlMasse NOTIFY geaendert)
    Q_PROPERTY(QString auswahlGewicht READ auswahlGewicht NOTIFY geaendert)
    Q_PROPERTY(QString auswahlPosition READ auswahlPosition NOTIFY geaendert)
    Q_PROPERTY(QString auswahlLadeschritt READ auswahlLadeschritt NOTIFY geaendert)
    Q_PROPERTY(QString auswahlAbladestelle READ auswahlAbladestelle NOTIFY geaendert)
    // The move buttons are hidden during a run and in the comparison.
    Q_PROPERTY(bool knoepfeSichtbar READ knoepfeSichtbar NOTIFY geaendert)
    // The label of the pallet button; empty when the piece stands for no packed pallet.
    Q_PROPERTY(QString paletteKnopf READ paletteKnopf NOTIFY geaendert)
    // Rule violations: the title and the lines; no lines, no group.
    Q_PROPERTY(QString verstoesseTitel READ verstoesseTitel NOTIFY geaendert)
    Q_PROPERTY(QStringList verstossZeilen READ verstossZeilen NOTIFY geaendert)

  public:
    using StandLeser::StandLeser;

    QVariantList kennzahlZeilen() const { return kennzahlZeilen_; }
    bool auswahlSichtbar() const { return auswahl_.has_value(); }
    QString auswahlUeberschrift() const { return auswahl_ ? auswahl_->ueberschrift : QString(); }
    QString auswahlMasse() const { return auswahl_ ? auswahl_->masse : QString(); }
    QString auswahlGewicht() const { return auswahl_ ? auswahl_->gewicht : QString(); }
    QString auswahlPosition() const { return auswahl_ ? auswahl_->position : QString(); }
    QString auswahlLadeschritt() const { return auswahl_ ? auswahl_->ladeschritt : QString(); }
    QString auswahlAbladestelle() const { return auswahl_ ? auswahl_->abladestelle : QString(); }
    bool knoepfeSichtbar() const { return knoepfeSichtbar_; }
    QString paletteKnopf() const { return paletteKnopf_; }
    QString verstoesseTitel() const { return verstoesseTitel_; }
    QStringList verstossZeilen() const { return verstossZeilen_; }

    // Moves the selected piece of the shown load by dx, dy, dz mm or turns it about the vertical axis, and
    // puts the moved load in place of the stored one; nothing during a run, in the comparison or without a
    // selected piece. Nothing is checked beforehand: the violations show what the move broke.
    Q_INVOKABLE void bewegen(int dx, int dy, int dz, bool drehen);
    // Opens the packed-pallet sheet for the selected piece's pallet.
    Q_INVOKABLE void paletteZeigen();

  private:
    void aktualisieren() override;

    QVariantList kennzahlZeilen_;
    std::optional<Seitenleiste::Auswahl> auswahl_;
    bool knoepfeSichtbar_ = false;
    QString paletteKnopf_;
    QString verstoesseTitel_;
    QStringList verstossZeilen_;
};

} // namespace TovaroApp
