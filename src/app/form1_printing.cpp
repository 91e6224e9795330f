/*
 * Prints the protocol sheet by handing the printer service a callback that draws the page on the
 * device it is given.
 */
#include "app/form1.h"
#include "outside/outside_services.h"
#include "outside/protocol_sheet.h"
#include "platform/messages.h"

#include <exception>

void TForm1::Button11Click()
{
    // Every failure to print has the one message, whatever its cause.
    try {
        // A null service is thrown into the catch below instead of being dereferenced.
        if (!m_services.printer)
            throw std::runtime_error("no printer service");
        m_services.printer->print(
            [](QPagedPaintDevice& device) { ProtocolSheet::printPage(device); });
    } catch (const std::exception&) {
        m_services.messages->message(
            QStringLiteral("Finde leider keine passende MS-Word-Installation!"));
    }
}
