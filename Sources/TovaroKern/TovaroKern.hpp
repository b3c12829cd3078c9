#pragma once

// The whole public core library.

#include "TovaroKern/CSVImport.hpp"
#include "TovaroKern/Enum.hpp"
#include "TovaroKern/Ergebnis.hpp"
#include "TovaroKern/Fahrzeugvorlage.hpp"
#include "TovaroKern/Grenzen.hpp"
#include "TovaroKern/Json.hpp"
#include "TovaroKern/Kennzahlen.hpp"
#include "TovaroKern/Lagen.hpp"
#include "TovaroKern/Modell.hpp"
#include "TovaroKern/Palette.hpp"
#include "TovaroKern/Projekt.hpp"
#include "TovaroKern/Rechtsprofil.hpp"
#include "TovaroKern/UUID.hpp"
#include "TovaroKern/Zufall.hpp"
#include "TovaroKern/Zusatzterme.hpp"
#include "TovaroKern/Aufbau.hpp"
#include "TovaroKern/Achslast.hpp"
#include "TovaroKern/Pruefer.hpp"
