#pragma once

// The base of the workspace's list models. A model holds one row value per row and names its roles after
// the fields they show. The workspace hands it the new rows after every change, and the model passes on only
// what differs: changed rows get dataChanged with just the roles whose values changed, added rows are
// inserted and deleted rows removed. A delegate whose row stays is therefore never rebuilt, so a text field
// being typed into keeps its focus, cursor and typed text while its own commits echo back.
//
// Two ways to take new rows: `setzen` compares position by position (lists without identity: the loads of a
// result, its placements, rule violations); `setzenNachSchluessel` matches rows by a key (package types and
// vehicles by id), so deleting or moving one row leaves the delegates of the others where they are.
//
// In QML: `model: stand.typen` with `model.name` etc. in the delegate; `anzahl` is the number of rows.

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace TovaroApp {

class Listenmodell : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int anzahl READ anzahl NOTIFY anzahlGeaendert)

  public:
    using QAbstractListModel::QAbstractListModel;
    int anzahl() const { return rowCount(); }

  signals:
    void anzahlGeaendert();
};

template <class Zeile> class Zeilenmodell : public Listenmodell {
  public:
    // A role: its name in QML and how it reads a row.
    struct Rolle {
        QByteArray name;
        std::function<QVariant(const Zeile&)> wert;
    };

    Zeilenmodell(std::vector<Rolle> rollen, QObject* eltern)
        : Listenmodell(eltern), rollen_(std::move(rollen)) {}

    int rowCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
    }
    QVariant data(const QModelIndex& index, int rolle) const override {
        const int r = rolle - Qt::UserRole;
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || r < 0 ||
            r >= static_cast<int>(rollen_.size()))
            return {};
        return rollen_[static_cast<std::size_t>(r)].wert(zeilen_[static_cast<std::size_t>(index.row())]);
    }
    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> namen;
        for (std::size_t i = 0; i < rollen_.size(); ++i)
            namen.insert(Qt::UserRole + static_cast<int>(i), rollen_[i].name);
        return namen;
    }

    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    // The row at `i`; null outside the rows.
    const Zeile* zeile(int i) const {
        return i >= 0 && i < rowCount() ? &zeilen_[static_cast<std::size_t>(i)] : nullptr;
    }

    // Position by position: changed rows change, rows beyond the old end are inserted, rows beyond the new
    // end removed.
    void setzen(std::vector<Zeile> neu) {
        const int alt = rowCount();
        const std::size_t gemeinsam = std::min(zeilen_.size(), neu.size());
        // Adjacent changed rows are announced together, with the union of their changed roles.
        std::size_t i = 0;
        while (i < gemeinsam) {
            if (zeilen_[i] == neu[i]) {
                ++i;
                continue;
            }
            const std::size_t von = i;
            QList<int> rollen;
            for (; i < gemeinsam && !(zeilen_[i] == neu[i]); ++i) {
                for (int r : geaenderteRollen(zeilen_[i], neu[i]))
                    if (!rollen.contains(r))
                        rollen.append(r);
                zeilen_[i] = std::move(neu[i]);
            }
            if (!rollen.isEmpty())
                emit dataChanged(index(static_cast<int>(von)), index(static_cast<int>(i - 1)), rollen);
        }
        if (neu.size() > zeilen_.size()) {
            beginInsertRows({}, alt, static_cast<int>(neu.size()) - 1);
            zeilen_.insert(zeilen_.end(), std::make_move_iterator(neu.begin() + alt),
                           std::make_move_iterator(neu.end()));
            endInsertRows();
        } else if (neu.size() < zeilen_.size()) {
            beginRemoveRows({}, static_cast<int>(neu.size()), alt - 1);
            zeilen_.resize(neu.size());
            endRemoveRows();
        }
        if (alt != rowCount())
            emit anzahlGeaendert();
    }

    // By key: rows whose key is gone are removed, rows with a new key inserted at their place, rows that
    // moved are moved, and rows that stay change only the roles that differ. Equal keys are told apart by
    // their order (the second row with a key matches the second one before). Keys are looked up in sets and
    // adjacent new rows go in as one insertion, so appending thousands of rows (a CSV import) costs about as
    // much as the rows themselves, not their number squared.
    template <class F> void setzenNachSchluessel(std::vector<Zeile> neu, F schluessel) {
        if (alsAnfang(neu, schluessel))
            return;
        using K = std::pair<std::decay_t<decltype(schluessel(neu.front()))>, int>;
        const auto schluesselVon = [&](const std::vector<Zeile>& v) {
            std::map<typename K::first_type, int> gesehen;
            std::vector<K> k;
            for (const auto& z : v) {
                auto s = schluessel(z);
                const int n = gesehen[s]++;
                k.emplace_back(std::move(s), n);
            }
            return k;
        };
        const int alt = rowCount();
        std::vector<K> altSchl = schluesselVon(zeilen_);
        const std::vector<K> neuSchl = schluesselVon(neu);
        const std::set<K> neuMenge(neuSchl.begin(), neuSchl.end());

        // 1. Rows whose key is gone, in runs from the back.
        for (int i = static_cast<int>(altSchl.size()) - 1; i >= 0;) {
            if (neuMenge.contains(altSchl[static_cast<std::size_t>(i)])) {
                --i;
                continue;
            }
            int von = i;
            while (von > 0 && !neuMenge.contains(altSchl[static_cast<std::size_t>(von - 1)]))
                --von;
            beginRemoveRows({}, von, i);
            zeilen_.erase(zeilen_.begin() + von, zeilen_.begin() + i + 1);
            altSchl.erase(altSchl.begin() + von, altSchl.begin() + i + 1);
            endRemoveRows();
            i = von - 1;
        }
        // Every remaining old key is among the new ones.
        const std::set<K> altMenge(altSchl.begin(), altSchl.end());

        // 2. In the new order: keep, move up, or insert a run of new rows.
        for (std::size_t i = 0; i < neuSchl.size(); ++i) {
            if (i < altSchl.size() && altSchl[i] == neuSchl[i]) {
                aendern(i, std::move(neu[i]));
                continue;
            }
            if (!altMenge.contains(neuSchl[i])) {
                std::size_t bis = i + 1;
                while (bis < neuSchl.size() && !altMenge.contains(neuSchl[bis]))
                    ++bis;
                const auto von = static_cast<std::ptrdiff_t>(i), ende = static_cast<std::ptrdiff_t>(bis);
                beginInsertRows({}, static_cast<int>(i), static_cast<int>(bis) - 1);
                zeilen_.insert(zeilen_.begin() + von, std::make_move_iterator(neu.begin() + von),
                               std::make_move_iterator(neu.begin() + ende));
                altSchl.insert(altSchl.begin() + von, neuSchl.begin() + von, neuSchl.begin() + ende);
                endInsertRows();
                i = bis - 1;
                continue;
            }
            const auto gefunden =
                std::find(altSchl.begin() + static_cast<std::ptrdiff_t>(i), altSchl.end(), neuSchl[i]);
            const auto j = static_cast<std::size_t>(gefunden - altSchl.begin());
            beginMoveRows({}, static_cast<int>(j), static_cast<int>(j), {}, static_cast<int>(i));
            std::rotate(zeilen_.begin() + static_cast<std::ptrdiff_t>(i),
                        zeilen_.begin() + static_cast<std::ptrdiff_t>(j),
                        zeilen_.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            std::rotate(altSchl.begin() + static_cast<std::ptrdiff_t>(i), gefunden, gefunden + 1);
            endMoveRows();
            aendern(i, std::move(neu[i]));
        }
        if (alt != rowCount())
            emit anzahlGeaendert();
    }

  private:
    // The common case of a keyed update, without any lookup: the old rows are the first of the new ones, key
    // for key (an edit of a row, rows appended). They change where they differ, and the rest goes in as one
    // insertion. False, with nothing changed, in every other case.
    template <class F> bool alsAnfang(std::vector<Zeile>& neu, F schluessel) {
        if (neu.size() < zeilen_.size())
            return false;
        for (std::size_t i = 0; i < zeilen_.size(); ++i)
            if (!(schluessel(zeilen_[i]) == schluessel(neu[i])))
                return false;
        const int alt = rowCount();
        for (std::size_t i = 0; i < zeilen_.size(); ++i)
            aendern(i, std::move(neu[i]));
        if (neu.size() == zeilen_.size())
            return true;
        beginInsertRows({}, alt, static_cast<int>(neu.size()) - 1);
        zeilen_.insert(zeilen_.end(), std::make_move_iterator(neu.begin() + alt), std::make_move_iterator(neu.end()));
        endInsertRows();
        emit anzahlGeaendert();
        return true;
    }

    QList<int> geaenderteRollen(const Zeile& alt, const Zeile& neu) const {
        QList<int> rollen;
        for (std::size_t r = 0; r < rollen_.size(); ++r)
            if (rollen_[r].wert(alt) != rollen_[r].wert(neu))
                rollen.append(Qt::UserRole + static_cast<int>(r));
        return rollen;
    }

    void aendern(std::size_t i, Zeile neu) {
        if (zeilen_[i] == neu)
            return;
        const QList<int> rollen = geaenderteRollen(zeilen_[i], neu);
        zeilen_[i] = std::move(neu);
        if (!rollen.isEmpty())
            emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)), rollen);
    }

    std::vector<Rolle> rollen_;
    std::vector<Zeile> zeilen_;
};

} // namespace TovaroApp
