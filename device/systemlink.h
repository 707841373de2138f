#pragma once

#include <QLowEnergyController>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VUNO_LEAK_CHECKED 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define VUNO_LEAK_CHECKED 1
#endif
#ifdef VUNO_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

// A controller on a link that the system held before we came must never be
// destroyed while connected: its destructor sends Device1.Disconnect, which
// ends the link for the system too (the user's pointer). Such a controller is
// left alive on purpose, and the leak checker is told so, naming exactly this
// object rather than every controller made where it was.
inline void leaveLinkToSystem(QLowEnergyController *controller)
{
#ifdef VUNO_LEAK_CHECKED
    __lsan_ignore_object(controller);
#else
    Q_UNUSED(controller);
#endif
}
