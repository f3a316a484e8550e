#include "cli/app_session.h"

#include "session/contest_app.h"

AppSession::AppSession() : started_(appStart()) {}

AppSession::~AppSession()
{
    if (started_)
        appStop();
}
