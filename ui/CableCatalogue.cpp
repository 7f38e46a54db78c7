#include "CableCatalogue.h"
