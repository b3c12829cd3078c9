/*
 * Converts a camera preset to its case name and back; unknown text gives none.
 */
#include "TovaroApp/Arbeitsstand/Blick.hpp"

namespace TovaroApp {

QString text(Blick blick) {
    return QString::fromLatin1(TovaroKern::name(blick));
}

std::optional<Blick> blickAusText(QStringView text) {
    return TovaroKern::ausName<Blick>(text.toUtf8().toStdString());
}

} // namespace TovaroApp
