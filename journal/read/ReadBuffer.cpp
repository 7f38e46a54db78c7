/*
 * Makes room in a caller's buffer and reads once into it; since bytes move and storage may be
 * reallocated, views into the buffer do not survive a call.
 */
#include "ReadBuffer.h"

#include <cstring>

std::optional<std::size_t> RefillBuffer(std::vector<char>& Buffer, std::size_t& Begin,
                                        std::size_t& End, std::size_t Limit,
                                        const TReadSource& Source)
{
    if (Begin > 0)
    {
        std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
        End -= Begin;
        Begin = 0;
    }
    if (End == Buffer.size())
    {
        if (Buffer.size() >= Limit)
        {
            return std::nullopt;
        }
        // Doubling zero gives zero, so the buffer must come with some size.
        Buffer.resize(Buffer.size() * 2);
    }
    const std::size_t Got = Source(Buffer.data() + End, Buffer.size() - End);
    End += Got;
    return Got;
}
