#pragma once

#include "snmp/DiDARURequest.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qsr {

// The abstract base of every object that moves the values of one variable
// list between the switch and the user interface. It owns the request (and
// so the list), reads (a get or a table walk) and writes (a set) blocking or
// asynchronously, hands every received row to RowReceived, reports outcomes
// as status lines or message boxes and fires completion events.
//
// The values are read from the first read that succeeds until a read fails:
// until then the controls show no values, and whatever may
// only act on values read (a Set button) is kept disabled through
// WatchValuesRead. A read that finds objects the switch lacks says how many
// in its status line ("Get: Ok. 3 objects not on this switch. Receive at...").
//
// Busy stays true while any exchange of the binding is outstanding. A new read
// abandons an older walk of the same binding: the older walk's late answers
// are dropped, and when one is still on its way the new walk starts as soon as
// it has arrived, so rows never appear twice.
class DiDARURequest2Controls {
public:
    enum RequestModes : uint8_t { rmBlocking = 0, rmAsync = 1 };
    using DoneEvent = std::function<void(DiDARURequest2Controls &binding, const DiDARUError &outcome)>;

    explicit DiDARURequest2Controls(QWidget *owner);
    virtual ~DiDARURequest2Controls();
    DiDARURequest2Controls(const DiDARURequest2Controls &) = delete;
    DiDARURequest2Controls &operator=(const DiDARURequest2Controls &) = delete;

    DiDARURequest Request;        // its Variables are the binding's variable list
    DoneEvent OnGetDone;          // an asynchronous read ended
    DoneEvent OnSetDone;          // an asynchronous write ended
    RequestModes RequestMode = rmAsync;
    int32_t LastKind = 0;         // 0 after a read, 1 after a write: selects the status template
    bool RefreshAfterSet = true;  // a successful write of a table is followed by a read

    bool Busy() const;
    // A read runs that has neither ended nor been cancelled.
    bool Reading() const { return m_reading; }
    // Ends the running read now: its answers still on their way are dropped
    // and the controls keep what they show; the next Read starts anew.
    void CancelRead();
    // For good: no answer of any exchange reaches the binding's handlers,
    // events or controls any more, and no exchange starts (the window that
    // shows them is closing).
    void Abandon();
    // The last read succeeded (false before the first one ends).
    bool ValuesRead() const { return m_valuesRead; }
    // Calls watcher with ValuesRead() now and whenever a read ends, for as
    // long as context lives.
    void WatchValuesRead(QObject *context, std::function<void(bool read)> watcher);
    // Keeps control enabled exactly while the values are read.
    void EnableWhenRead(QWidget *control);
    // A blocking read or write of the binding is running: its frames are on the stack.
    bool InBlockingExchange() const { return m_blocking > 0; }
    QWidget *Owner() const { return m_owner; }
    // A QPlainTextEdit (memo), a QStatusBar or a QLabel (status panel);
    // a target of another kind receives nothing.
    void SetStatusTarget(QObject *target) { m_statusTarget = target; }
    QObject *StatusTarget() const { return m_statusTarget; }

    // Reads the list. Blocking mode raises failures to the caller; asynchronous
    // mode raises only failures of the send.
    void Read();
    // Writes the entries' text values (entries marked invalid are left out).
    // collect calls CollectValues first.
    void Write(bool refreshAfter, bool collect);
    // One status line on the status target, from the template of LastKind.
    void ShowStatus(const QString &text);
    // The status line of kind 0 (get) or 1 (set) for a list name and an outcome.
    static QString StatusLine(int kind, const QString &listName, const QString &outcome, const QTime &time);
    // A failure's message, after the label of the entry it names, if any
    // ("VLAN Name: Wrong Value!").
    QString NamedMessage(const DiDARUException &error) const;
    // The outcome of a successful read that found absentCount objects missing:
    // "Ok", or "Ok. 3 objects not on this switch".
    static QString ReadOutcome(int absentCount);
    // A message of several lines as one, for a status bar or panel.
    static QString OneLine(const QString &message);

protected:
    virtual void BeforeRead() {}
    virtual void BeforeWrite() {}
    // Once for every accepted row; the values are in the entries' text values.
    virtual void RowReceived() = 0;
    virtual void CollectValues() {}
    virtual void ReadFailed(const DiDARUError &error);
    virtual void WriteFailed(const DiDARUError &error);
    virtual void AfterRead() {}
    virtual void AfterWrite() {}
    // After every read: whether it succeeded. The values of a failed one are
    // not to be shown.
    virtual void ShowValuesRead(bool read) { (void)read; }

    // A status line with a status target, else a message box owned by Owner.
    void ReportMessage(const QString &message);

private:
    void ReadBlocking();
    void StartWalk();
    void SendReadStep(bool first);
    void OnReadAnswer(uint64_t walk, const DiDARUError &outcome);
    void HandleReadOutcome(uint64_t walk, const DiDARUError &outcome);
    void FinishRead(const DiDARUError &outcome);
    void OnWriteAnswer(const DiDARUError &outcome);
    void WriteBlocking();
    void SetValuesRead(bool read);
    void ReadFailedNow(const DiDARUError &error);

    QPointer<QWidget> m_owner;
    QPointer<QObject> m_statusTarget;
    uint64_t m_walk = 0;        // number of the newest read; older walks are abandoned
    bool m_reading = false;     // the newest asynchronous read has not ended
    bool m_walkPending = false; // it waits for an abandoned walk's answer
    bool m_dropAhead = false;   // the step on its way was asked for before the walk stopped
    int m_readExchanges = 0;    // asynchronous reads sent and not yet answered
    int m_writeExchanges = 0;
    int m_blocking = 0;         // blocking operations running
    bool m_valuesRead = false;
    bool m_abandoned = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void(bool)>>> m_readWatchers;
};

// Stops the binding's request and processes events while the binding is busy
// with answers on their way, for at most limitMs; inside a pump step, where
// its answers cannot come, it does not wait. True when the binding is idle.
bool StopAndWait(DiDARURequest2Controls &binding, int limitMs);
// Stops a binding and frees it: at once when it is idle, else (closed from
// inside its own handler, or still busy after limitMs) once it is no longer
// running a handler or a blocking exchange.
void ReleaseBinding(std::unique_ptr<DiDARURequest2Controls> binding, int limitMs);

} // namespace qsr
