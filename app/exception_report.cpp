/*
 * Shows an exception that escaped to the program entry as a stop-icon box and yields exit status
 * 1.
 */
#include "app/exception_report.h"

#include <QCoreApplication>
#include <string>

namespace {
std::string TextOf(std::exception_ptr exception) {
    try {
        // A null pointer or an exception not derived from std::exception gets the translated
        // generic text.
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return QCoreApplication::translate("ExceptionReport", "An unknown error ended the game.")
        .toStdString();
}
}  // namespace

int ReportException(Prompt& prompt, std::exception_ptr exception) {
    prompt.Ask(TextOf(exception), "Quelvane", Prompt::Buttons::Ok, Prompt::Icon::Stop,
               Prompt::Answer::Ok);
    return 1;
}
