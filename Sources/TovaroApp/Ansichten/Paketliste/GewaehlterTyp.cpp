#include "TovaroApp/Ansichten/Paketliste/GewaehlterTyp.hpp"

#include "TovaroApp/Arbeitsstand/Modelle/ProjektModelle.hpp"

namespace TovaroApp {

GewaehlterTyp::GewaehlterTyp(QObject* eltern) : QObject(eltern) {}

TypenModell* GewaehlterTyp::typen() const {
    return typen_.data();
}

void GewaehlterTyp::setzeTypen(TypenModell* typen) {
    if (typen == typen_)
        return;
    if (typen_)
        disconnect(typen_, nullptr, this, nullptr);
    typen_ = typen;
    if (typen_) {
        // Rows added, removed or moved may move or remove the selected one, at once.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(typen_, signal, this, &GewaehlterTyp::aktualisieren);
        connect(typen_, &QAbstractItemModel::rowsMoved, this, &GewaehlterTyp::aktualisieren);
        connect(typen_, &QAbstractItemModel::modelReset, this, &GewaehlterTyp::aktualisieren);
        connect(typen_, &QAbstractItemModel::layoutChanged, this, &GewaehlterTyp::aktualisieren);
        // Every change of the project, once the rows are taken, also one that changes none of the row's
        // roles: a name changed beyond its line changes only what the name field reads.
        connect(typen_, &TypenModell::aktualisiert, this, &GewaehlterTyp::aktualisieren);
    }
    emit typenGeaendert();
    aktualisieren();
}

void GewaehlterTyp::setzeTypId(const QString& id) {
    if (id == typId_)
        return;
    typId_ = id;
    aktualisieren();
    emit typIdGeaendert();
}

void GewaehlterTyp::aktualisieren() {
    const int zeile = typen_ && !typId_.isEmpty() ? typen_->zeileVon(typId_) : -1;
    QVariant typ = zeile >= 0 ? typen_->typ(zeile) : QVariant();
    Zeilentext::Feldtext name =
        zeile >= 0 ? Zeilentext::imFeld(typen_->zeile(zeile)->typ.name) : Zeilentext::Feldtext();
    const bool warVorhanden = vorhanden();
    const bool zeileNeu = zeile != zeile_;
    const bool typNeu = typ != typ_;
    const bool nameNeu = name != name_;
    zeile_ = zeile;
    typ_ = std::move(typ);
    name_ = std::move(name);
    if (warVorhanden != vorhanden())
        emit vorhandenGeaendert();
    if (zeileNeu)
        emit zeileGeaendert();
    if (typNeu)
        emit typGeaendert();
    if (nameNeu)
        emit nameGeaendert();
}

} // namespace TovaroApp
