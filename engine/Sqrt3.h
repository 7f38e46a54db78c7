#pragma once

// The two √3 steps of the three-phase load: the exact product (or quotient) of a
// double and √3 held with 64 significant bits, rounded to 64 significant bits and
// then to the double that the calculator stores.

double TimesSqrt3(double Value);
double BySqrt3(double Value);
