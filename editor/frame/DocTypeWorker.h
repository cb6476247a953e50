// The document-type worker: one low-priority thread that rebuilds an
// inspection's categories for a new document type, one change after another
// in the order they were started. It holds the mutex "ChangeDocTypeMutex"
// while it rebuilds and shows nothing. It stores the inspection's new type,
// type ID and texts with the categories, in one transaction; what the GUI
// thread's inspection record must take over, or why the change failed, is
// handed back for the GUI thread to apply.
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
};

struct DocTypeChangeResult {
    int inspectionID = 0;
    CString newDocType;
    int docTypeID = -1;                 // the new type's ID (the last of that name), else the stored one
    std::vector<CString> commentTexts;  // appended to GeneralComment in order
    bool succeeded = false;
    CString error;  // why not, when it failed
};

// The whole change on the calling thread's own table objects, in one
// transaction: the categories rebuilt and the Inspection row's DocType,
// DocTypeID and general comment (with the type's "[*" comments) written; all
// of it or, on failure, none (the old type and categories then stay).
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
