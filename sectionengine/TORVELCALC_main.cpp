#include "sectionengine/TORVELCALC.h"

int main(int argc, char** argv) { return torvel::section::TORVELCALC(argc, argv); }
