// The one way the program ends itself: at once, exit code 0, nothing more
// saved or closed (what must be written is written before).
#pragma once

[[noreturn]] void EndProcess();
