#include "cli/app_session.h"

#include "log/Contestapp.h"

AppSession::AppSession() : started_(appStart()) {}

AppSession::~AppSession()
{
    if (started_)
        appStop();
}
