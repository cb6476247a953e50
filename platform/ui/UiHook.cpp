/*
 * Keeps the process-wide hook in an atomic pointer, where null selects a Qt hook built on first
 * use.
 */
#include "platform/ui/UiHook.h"

#include <atomic>

#include "platform/ui/QtUiHook.h"

namespace {

std::atomic<UiHook*> g_hook = nullptr;

}  // namespace

UiHook* SetUiHook(UiHook* hook)
{
    return g_hook.exchange(hook);
}

UiHook& GetUiHook()
{
    static QtUiHook qtDefault;
    UiHook* hook = g_hook;
    return hook ? *hook : qtDefault;
}
