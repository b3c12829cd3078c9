#include "TovaroApp/Arbeitsstand/CSVLesen.hpp"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace TovaroApp::CSVLesen {

namespace {

using TovaroKern::CSVImport::Fortgang;

// The file's bytes, read in pieces so that a stopped job ends soon; none when it cannot be read or the job
// was stopped. Reading counts for the first tenth of the job's progress.
std::optional<QByteArray> dateiLesen(const QString& pfad, const Fortgang& fortgang) {
    constexpr qint64 stueck = qint64{1} << 20;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 groesse = f.size();
    QByteArray bytes;
    bytes.reserve(groesse);
    while (true) {
        const QByteArray teil = f.read(stueck);
        if (teil.isEmpty())
            break;
        bytes += teil;
        if (!fortgang(groesse > 0 ? 0.1 * std::min(1.0, double(bytes.size()) / double(groesse)) : 0))
            return std::nullopt;
    }
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<Gelesen> lesen(const QString& pfad, const Fortgang& fortgang) {
    namespace CSV = TovaroKern::CSVImport;
    auto bytes = dateiLesen(pfad, fortgang);
    if (!bytes)
        return fortgang(0) ? std::optional<Gelesen>(Gelesen{}) : std::nullopt;
    // The split reads valid UTF-8 as such and anything else as ISO Latin-1, which decodes every byte.
    auto tabelle = CSV::zerlege(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
                                [&](double anteil) { return fortgang(0.1 + 0.9 * anteil); });
    bytes.reset(); // before the guess, which needs room of its own for a long header cell
    if (!tabelle)
        return std::nullopt;
    Gelesen gelesen;
    gelesen.zuordnung = CSV::zuordnung(tabelle->kopf);
    gelesen.faktor = CSV::faktor(tabelle->kopf, gelesen.zuordnung);
    gelesen.tabelle = std::make_shared<const CSV::Tabelle>(std::move(*tabelle));
    return gelesen;
}

} // namespace TovaroApp::CSVLesen
