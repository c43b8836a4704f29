#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <exception>

#include "MessageBoxes.h"

// Every event handler runs through here. An exception that leaves a handler
// ends that command only: it is shown in the error box and the program goes
// on. Exceptions must never cross Qt's event loop.
template <typename Function> void runGuarded(Function &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showErrorBox(QCoreApplication::translate("Handlers", "Unexpected error"));
    }
}

// Connects a signal to a form's handler through runGuarded.
template <typename Sender, typename Signal, typename Form>
QMetaObject::Connection connectHandler(const Sender *sender, Signal signal, Form *form,
                                       void (Form::*handler)())
{
    return QObject::connect(sender, signal, form,
                            [form, handler] { runGuarded([&] { (form->*handler)(); }); });
}
