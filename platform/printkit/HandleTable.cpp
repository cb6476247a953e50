/*
 * Hands out handle values rising by 16, starting at 0x10010.
 */
#include "platform/printkit/HandleTable.h"

std::uintptr_t NextHandleValue()
{
    static std::uintptr_t next = 0x10000;
    next += 0x10;
    return next;
}
