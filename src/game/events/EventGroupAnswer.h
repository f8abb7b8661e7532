#pragma once

class EventGroupResponseNode;
class ServerErrorNode;
class ServerRequest;

/// Fills a timed event's group answer from the request's result, whatever came back: an empty or unreadable text
/// leaves it empty, the queue's error goes in when the answer names none, and scores that no player could have made
/// (no user, fewer than none, more than a billion) are left out. Each such case is logged.
void ReadEventGroupAnswer(EventGroupResponseNode& answer, const ServerRequest& request, ServerErrorNode* error);
