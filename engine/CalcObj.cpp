#include "CalcObj.h"
