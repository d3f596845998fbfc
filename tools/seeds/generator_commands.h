#pragma once

#include <iosfwd>

/// Answers each line of JSON with the level of that one attempt, winnable or not, or with "null" when the attempt
/// fails. Throws at a line that is no request.
void AnswerRequests(std::istream& requests, std::ostream& out);
