// The process's one main frame, for views and the document.
#pragma once

class CMainFrame;

// nullptr until the frame exists and after it is destroyed.
CMainFrame* GetMainFrame();
void SetMainFrame(CMainFrame* pFrame);
