/*
 * Fills a contest in memory without any file. The constructor sets the station, and each add()
 * stores one contact under the next block number, pointing at the shared G entry. Reference
 * entries are made on first request and handed out again afterwards, so contacts of one country
 * share one entry.
 */
#include "support/memory_contest.h"

void setTestStation(contest& log)
{
    log.contestName = "144MHz Trophy";
    log.band = "144";
    log.myCall = "G4XYZ";
    log.myLocator.loc = "IO81QL";
    log.location = "Dundry Hill";
    log.power = "100";
    log.operator1 = "G4XYZ";
}

MemoryContest::MemoryContest()
{
    setTestStation(log);
}

log_contact& MemoryContest::add()
{
    auto* c = new log_contact(log);
    c->blockNo = nextBlock_++;
    // Computed from blockNo, which must be set before it.
    c->key = keyOfBlock(c->blockNo);
    c->when.setDate("14/12/03", true);
    c->when.setTime("12:05", true);
    c->setCall("G4ABC");
    c->callParts.valRes = CS_OK;
    c->rstSent = "59";
    c->serialSent = "007";
    c->rstRcvd = "57";
    c->serialRcvd = "012";
    c->locValue.loc = "IO91VL";
    c->locValue.valRes = LOC_OK;
    c->qth = "Bristol";
    c->op1 = "G4XYZ";
    c->op2 = "";
    c->mode = "J3E";
    c->score = 123;
    c->bearing = 87;
    c->valid = true;
    c->country = &country("G");
    log.contacts.insert(c);
    return *c;
}

country_entry& MemoryContest::country(const std::string& prefix)
{
    for (auto& entry : countries_)
        if (entry->prefix == prefix)
            return *entry;
    // Held by unique_ptr so that references already handed out stay valid when the vector grows.
    countries_.push_back(std::make_unique<country_entry>());
    countries_.back()->prefix = prefix;
    countries_.back()->index = int(countries_.size()) - 1;
    return *countries_.back();
}

district_entry& MemoryContest::district(const std::string& code, const std::string& countryPrefix)
{
    // Matched by code alone: asking again with another prefix returns the entry with its first
    // country.
    for (auto& entry : districts_)
        if (entry->code == code)
            return *entry;
    districts_.push_back(std::make_unique<district_entry>());
    districts_.back()->code = code;
    districts_.back()->country = &country(countryPrefix);
    districts_.back()->index = int(districts_.size()) - 1;
    return *districts_.back();
}
