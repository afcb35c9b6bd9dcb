/*
 * Sends a request to the Platform call of its kind, passing the target only to the two that open
 * something.
 */
#include "platform.h"

namespace parvelo {

bool carry_out(Platform &system, const SystemRequest &request)
{
    switch (request.kind) {
    case SystemRequest::StartCalculator:
        return system.start_calculator();
    case SystemRequest::OpenWebPage:
        return system.open_web_page(request.target);
    case SystemRequest::OpenLink:
        return system.open_link(request.target);
    }
    // Reached only for a kind value outside the three enumerators.
    return false;
}

} // namespace parvelo
