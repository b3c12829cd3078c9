// The list models' shared base; its meta-object is generated from this file's header.

#include "TovaroApp/Arbeitsstand/Modelle/Listenmodell.hpp"
