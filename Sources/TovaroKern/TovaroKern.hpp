#pragma once

// The whole public core library.

#include "TovaroKern/CSVImport.hpp"
#include "TovaroKern/Enum.hpp"
#include "TovaroKern/Ergebnis.hpp"
#include "TovaroKern/Grenzen.hpp"
#include "TovaroKern/Kennzahlen.hpp"
#include "TovaroKern/Laderaum.hpp"
#include "TovaroKern/Modell.hpp"
#include "TovaroKern/Palette.hpp"
#include "TovaroKern/UUID.hpp"
#include "TovaroKern/Zufall.hpp"
#include "TovaroKern/Zusatzterme.hpp"
#include "TovaroKern/Aufbau.hpp"
#include "TovaroKern/Schranke.hpp"
#include "TovaroKern/Planung.hpp"
#include "TovaroKern/Suche.hpp"
#include "TovaroKern/Annealing.hpp"
#include "TovaroKern/Planer.hpp"
#include "TovaroKern/Achslast.hpp"
#include "TovaroKern/Pruefer.hpp"
