/*
 * Brings the forms in which an action may hold its shortcut to one key sequence and writes that
 * out.
 */
#include "TovaroApp/Schale/Tastenkuerzel.hpp"

#include <QKeySequence>

namespace TovaroApp {

QString Tastenkuerzel::text(const QVariant& kuerzel) {
    QKeySequence folge;
    // The exact types are tested before the int conversion, since a string also counts as
    // convertible to int.
    if (kuerzel.metaType() == QMetaType::fromType<QKeySequence>())
        folge = kuerzel.value<QKeySequence>();
    else if (kuerzel.metaType() == QMetaType::fromType<QString>())
        folge = QKeySequence(kuerzel.toString(), QKeySequence::PortableText);
    else if (kuerzel.canConvert<int>())
        folge = QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(kuerzel.toInt())).value(0);
    return folge.toString(QKeySequence::NativeText);
}

} // namespace TovaroApp
