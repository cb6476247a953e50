/*
 * Stores the frame pointer without owning it; the latest SetMainFrame call wins.
 */
#include "editor/frame/MainFrameAccess.h"

namespace {
CMainFrame* g_pMainFrame = nullptr;
}

CMainFrame* GetMainFrame()
{
    return g_pMainFrame;
}

void SetMainFrame(CMainFrame* pFrame)
{
    g_pMainFrame = pFrame;
}
