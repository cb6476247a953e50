// A fault hook for tests: a file layer under the engine that counts the
// engine's file writes (database and journals, every connection of the
// process) and makes one of them fail with SQLITE_FULL, as a full disk does,
// or end the process there, as a kill does.
// The engine then reacts as it does to a real full disk: it rolls back the
// statement or, most often, the whole open transaction.
#pragma once

namespace DbWriteFault {

// Puts the layer under every connection opened from now on. Until a write
// is set to fail it only counts.
void Install();
// Write number `n` from now (from 0) fails; the writes after it succeed.
void FailWrite(long n);
// Write number `n` from now (from 0) kills the process (SIGKILL) before it
// reaches the file, as a kill or a crash at that moment does: what was
// written before is in the files, with any journal the engine left.
void KillAtWrite(long n);
// No write fails; the count starts again.
void Clear();
// The writes since the last FailWrite or Clear.
long WritesCounted();

}  // namespace DbWriteFault
