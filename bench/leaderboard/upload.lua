-- SPDX-License-Identifier: GPL-3.0-or-later
-- wrk: POST /scores with a different name each time (a repeated upload
-- would only be stored once).
local counter = 0
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json; charset=utf-8"

request = function()
  counter = counter + 1
  local body = string.format(
    '{"category":"益智","product":"Q7N","major":"3","minor":"0","name":"玩家%d-%d","score":%d,' ..
    '"gender":"male","ageLabel":"18 ~ 25","email":"","memo":"加油","difficulty":"hard","level":"7",' ..
    '"playCount":"23","gameTypeText":"單人"}', math.random(1, 1000000000), counter, math.random(0, 50000))
  return wrk.format(nil, "/scores", nil, body)
end

done = function(summary, latency, requests)
  io.write(string.format("non-2xx or failed: %d\n",
    summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout))
end
