#include "EStrConst.h"
