/*
 * Rebuilds an inspection's categories for a new document type on a background thread. Start queues
 * a request, Run takes it, calls RebuildCategoriesForDocType under the named mutex and puts the
 * result in the finished list, from where TakeFinished hands it to the caller. The queue, the
 * finished list, the count of unfinished changes and the stop flag are shared between the threads
 * and guarded by m_guard; m_changed signals changes to them.
 */
#include "editor/frame/DocTypeWorker.h"

#include <QThread>

#include "datastore/CategoryTable.h"
#include "datastore/CommentsTable.h"
#include "datastore/Connections.h"
#include "datastore/DataError.h"
#include "datastore/DbTransaction.h"
#include "datastore/InspectionTable.h"
#include "datastore/InspectionTypeTable.h"
#include "editor/frame/InspectionContents.h"
#include "editor/frame/StarComments.h"
#include "platform/threads/NamedMutex.h"

namespace {

// The ID of the last inspection type of that exact name into `id`; left as
// it is when none has the name.
void TakeDocTypeID(const CString& name, int& id)
{
    CInspectionTypeTable types;
    types.Open();
    // The loop does not stop at a match, so a later row wins: with "Condo" stored under IDs 7 and
    // 9, `id` ends as 9.
    for (int i = 0, count = types.GetRecordCount(); i < count; ++i) {
        types.GetRow(i);
        if (types.InspectionType.Compare(name) == 0)
            id = types.ID;
    }
}

std::vector<CString> StarCommentsOfType(int docTypeID)
{
    std::vector<CString> texts;
    CCommentsTable comments;
    comments.SelectLinked(docTypeID, CCommentsTable::LINK_INSPECTION_TYPE);
    for (int i = 0, count = comments.GetRecordCount(); i < count; ++i) {
        comments.GetRow(i);
        if (IsStarComment(comments.Comments))
            texts.push_back(StarCommentText(comments.Comments));
    }
    return texts;
}

// The inspection row takes the new type, its ID and its texts.
bool RecordDocType(CInspectionTable& inspection, const DocTypeChangeResult& change)
{
    inspection.DocType = change.newDocType;
    inspection.DocTypeID = change.docTypeID;
    for (const CString& text : change.commentTexts)
        AppendStarText(inspection.GeneralComment, text);
    return inspection.Update() != FALSE;
}

CString FailureText(const CString& docType, const CString& why)
{
    CString text = FormatString(L"The categories for the document type \"%s\" could not be built; "
                                L"the inspection keeps its earlier categories.",
                                docType.GetString());
    if (!why.IsEmpty())
        text += L"\n\n" + why;
    return text;
}

}  // namespace

DocTypeChangeResult RebuildCategoriesForDocType(const DocTypeChangeRequest& request)
{
    DocTypeChangeResult result;
    result.inspectionID = request.inspectionID;
    result.newDocType = request.newDocType;
    TakeLastDataError();  // a report left by earlier work is not this change's
    // This thread's connections are opened here, so a file that cannot be
    // opened fails the change instead of stopping the program from a thread
    // that must show nothing.
    CString why;
    if (!TryGetConnection(TEMPLATE_DATABASE, why) || !TryGetConnection(INSPECTION_DATABASE, why)) {
        result.error = FailureText(request.newDocType, why);
        return result;
    }

    // The type, its texts and the categories are one change: all of it is
    // stored, or none of it, whenever the process stops.
    CDbTransaction transaction(INSPECTION_DATABASE);
    if (!transaction.IsActive()) {
        result.error = FailureText(request.newDocType, transaction.GetError());
        return result;
    }
    CInspectionTable inspection;
    inspection.SelectByID(request.inspectionID);
    if (inspection.GetRecordCount() == 0) {
        result.error = FailureText(request.newDocType, L"The inspection is no longer in the database.");
        return result;
    }
    inspection.GetRow(0);
    // The stored ID goes in first because TakeDocTypeID leaves it alone when no type has the name;
    // the comments are then those of the ID that results.
    result.docTypeID = inspection.DocTypeID;
    TakeDocTypeID(request.newDocType, result.docTypeID);
    result.commentTexts = StarCommentsOfType(result.docTypeID);

    CCategoryTable categories;
    // The order matters: deleting goes by inspection ID and would also remove freshly built
    // categories. Each part runs only if the one before it succeeded. No progress window is
    // passed, as this may run on the worker thread.
    const bool built = DeleteInspectionContents(request.inspectionID, nullptr) &&
                       BuildCategoriesFromTemplates(categories, request.inspectionID, request.newDocType) &&
                       RecordDocType(inspection, result);
    if (!built) {
        transaction.Rollback();
        result.error = FailureText(request.newDocType, TakeLastDataError());
        return result;
    }
    if (!transaction.Commit()) {
        result.error = FailureText(request.newDocType, transaction.GetError());
        return result;
    }
    result.succeeded = true;
    return result;
}

CDocTypeWorker::CDocTypeWorker(CNamedMutex* pMutex, std::function<void()> onFinished)
    : m_pMutex(pMutex), m_onFinished(std::move(onFinished))
{
}

CDocTypeWorker::~CDocTypeWorker()
{
    {
        // The flag is set under the lock so that Run cannot test it, miss the change and then
        // sleep through the notification. Run still empties the queue before it ends, and the wait
        // below keeps this object alive until then.
        std::lock_guard lock(m_guard);
        m_bStop = true;
    }
    m_changed.notify_all();
    if (m_pThread)
        m_pThread->wait();
}

void CDocTypeWorker::Start(DocTypeChangeRequest request)
{
    {
        std::lock_guard lock(m_guard);
        m_queue.push_back(std::move(request));
        ++m_nUnfinished;
    }
    // Both Run and WaitUntilIdle sleep on m_changed, so waking a single waiter could wake the
    // wrong one.
    m_changed.notify_all();
    // The thread is made with the first change. m_pThread is tested and set outside m_guard, so
    // Start has to be called from one thread.
    if (!m_pThread) {
        m_pThread.reset(QThread::create([this] { Run(); }));
        m_pThread->start(QThread::LowPriority);
    }
}

void CDocTypeWorker::Run()
{
    for (;;) {
        DocTypeChangeRequest request;
        {
            std::unique_lock lock(m_guard);
            m_changed.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
            // An empty queue here means that stop was asked for. With stop set and requests left,
            // the loop carries on with them.
            if (m_queue.empty())
                break;
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }

        // m_guard is not held during the rebuild, so Start and HasPending do not block while it
        // runs. The request has left the queue but is still counted in m_nUnfinished.
        WaitForNamedMutex(m_pMutex, INFINITE);
        DocTypeChangeResult result = RebuildCategoriesForDocType(request);
        ReleaseNamedMutex(m_pMutex);

        {
            std::lock_guard lock(m_guard);
            // The result is added and the count lowered under one lock; between the two,
            // HasPending could otherwise report nothing while a result was on its way.
            m_finished.push_back(std::move(result));
            --m_nUnfinished;
        }
        m_changed.notify_all();
        // Called after the result is in the list, so a TakeFinished that it sets off finds it.
        // WaitUntilIdle may return before this call is made.
        if (m_onFinished)
            m_onFinished();
    }
    // Closes the connections the rebuilds opened, on the thread that owns them.
    CloseThreadConnections();
}

void CDocTypeWorker::WaitUntilIdle()
{
    std::unique_lock lock(m_guard);
    // Results stay in the finished list, so the caller still has to take them. Waiting here from
    // onFinished would hang if more changes were queued, since the worker itself has to do them.
    m_changed.wait(lock, [this] { return m_nUnfinished == 0; });
}

std::vector<DocTypeChangeResult> CDocTypeWorker::TakeFinished()
{
    std::lock_guard lock(m_guard);
    std::vector<DocTypeChangeResult> finished;
    // The swap empties the shared list under the lock, so a result is handed out once.
    finished.swap(m_finished);
    return finished;
}

bool CDocTypeWorker::HasPending() const
{
    std::lock_guard lock(m_guard);
    return m_nUnfinished > 0 || !m_finished.empty();
}
