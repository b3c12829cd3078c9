#pragma once

// The camera preset of the 3D view. The workspace stores one (initially schraeg); the views apply it again
// whenever the workspace's counter blickZaehler rises. Its text form is the case name.

#include "TovaroKern/TovaroKern.hpp"

#include <QString>
#include <QStringView>

#include <optional>

namespace TovaroApp {

enum class Blick { schraeg, oben, seite, hinten };

QString text(Blick blick);
std::optional<Blick> blickAusText(QStringView text);

} // namespace TovaroApp

template <> struct TovaroKern::EnumNamen<TovaroApp::Blick> {
    static constexpr std::array<std::string_view, 4> namen{"schraeg", "oben", "seite", "hinten"};
};
