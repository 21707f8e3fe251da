#pragma once
// All list forms, for the factory and the tests.
#include "plugin/specifications/forms/specificatiegrondonttrekking.h"
#include "plugin/specifications/forms/specificatiegrondoverdracht.h"
#include "plugin/specifications/forms/specificatieherinvesteringsreserve.h"
#include "plugin/specifications/forms/specificatieprivenatura.h"
#include "plugin/specifications/forms/specificatieschadeloosstelling.h"
#include "plugin/specifications/forms/specificatievoorziening.h"
#include "plugin/specifications/forms/specificatiewillekeurigeafschrijving.h"
#include "plugin/specifications/forms/specificatiezeescheepvaart.h"
