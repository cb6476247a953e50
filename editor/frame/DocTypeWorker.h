// The document-type worker: one low-priority thread that rebuilds an
// inspection's categories for a new document type, one change after another
// in the order they were started. It holds the mutex "ChangeDocTypeMutex"
// while it rebuilds, writes no Inspection row and shows nothing: what the
// inspection record must take over, or why the change failed, is handed
// back for the GUI thread to apply.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/text/CString.h"

class CNamedMutex;
class QThread;

struct DocTypeChangeRequest {
    int inspectionID = 0;
    CString newDocType;
    int oldDocTypeID = -1;  // whose comments are read when no type has the new name
};

struct DocTypeChangeResult {
    int inspectionID = 0;
    CString newDocType;
    bool typeFound = false;             // whether an inspection type has the name
    int docTypeID = -1;                 // its ID (the last of that name)
    std::vector<CString> commentTexts;  // appended to GeneralComment in order
    bool succeeded = false;
    CString error;  // why not, when it failed
};

// The whole change on the calling thread's own table objects: the type's ID,
// its "[*" comments, and the categories rebuilt in one transaction (all of
// them or, on failure, none; the old ones then stay).
DocTypeChangeResult RebuildCategoriesForDocType(const DocTypeChangeRequest& request);

class CDocTypeWorker {
public:
    // onFinished runs on the worker thread after each change, outside the
    // worker's locks; it must not block on the GUI thread.
    CDocTypeWorker(CNamedMutex* pMutex, std::function<void()> onFinished);
    // Finishes the changes already started, then ends the thread.
    ~CDocTypeWorker();
    CDocTypeWorker(const CDocTypeWorker&) = delete;
    CDocTypeWorker& operator=(const CDocTypeWorker&) = delete;

    // Records the change as pending before the thread can see it, so a wait
    // that follows never misses it.
    void Start(DocTypeChangeRequest request);
    // Blocks until every change started has finished.
    void WaitUntilIdle();
    // The finished changes not yet taken, in the order they were started.
    std::vector<DocTypeChangeResult> TakeFinished();
    // Started and not yet taken.
    bool HasPending() const;

private:
    void Run();

    CNamedMutex* m_pMutex;
    std::function<void()> m_onFinished;
    mutable std::mutex m_guard;
    std::condition_variable m_changed;
    std::deque<DocTypeChangeRequest> m_queue;
    int m_nUnfinished = 0;  // queued or running
    std::vector<DocTypeChangeResult> m_finished;
    bool m_bStop = false;
    std::unique_ptr<QThread> m_pThread;
};
