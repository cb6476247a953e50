// Which commands this build carries out; the others are greyed until the
// subsystem that does them is part of the program.
#pragma once

bool IsCommandBuilt(int id);
