// Text columns compare and sort without regard to case, as the handheld's
// engine did: every text column a CREATE TABLE or ALTER TABLE ... ADD creates
// is given COLLATE NOCASE unless it names a collation itself.
#pragma once

#include "platform/text/CString.h"

// The statement with " COLLATE NOCASE" after each text column definition;
// any other statement comes back unchanged.
CString AddTextCollation(const CString& sql);
