// Stands in front of the identity emulator and shortens the lifetime of the
// identity tokens it hands out, so that renewing a session can be tried in
// minutes rather than the emulator's hour. Every answer that carries an
// identity token says the shorter lifetime ("expiresIn", "expires_in"), and
// the token's own "exp" claim follows (the emulator's tokens are unsigned,
// so the payload can be written again). Everything else passes unchanged.
// Prints "listening <port>" once it accepts connections.
//
//   node token_lifetime.mjs <identity base URL> <lifetime in seconds> [port]
import http from "node:http";

const [base, lifetimeText, portText = "0"] = process.argv.slice(2);
const lifetime = Number(lifetimeText);
if (!base || !Number.isInteger(lifetime) || lifetime < 60) {
  console.error("token_lifetime: usage: token_lifetime.mjs <identity URL> <seconds, 60 or more> [port]");
  process.exit(2);
}

function shortened(token) {
  const parts = token.split(".");
  if (parts.length !== 3) return token;
  const claims = JSON.parse(Buffer.from(parts[1], "base64url").toString("utf8"));
  if (typeof claims.iat !== "number") return token;
  claims.exp = claims.iat + lifetime;
  parts[1] = Buffer.from(JSON.stringify(claims), "utf8").toString("base64url");
  return parts.join(".");
}

function rewrite(body) {
  let answer;
  try {
    answer = JSON.parse(body);
  } catch {
    return body;
  }
  if (!answer || typeof answer !== "object") return body;
  for (const [tokenKey, lifetimeKey] of [["idToken", "expiresIn"], ["id_token", "expires_in"]]) {
    if (typeof answer[tokenKey] !== "string") continue;
    answer[tokenKey] = shortened(answer[tokenKey]);
    if (tokenKey === "id_token" && typeof answer.access_token === "string")
      answer.access_token = answer[tokenKey];
    if (lifetimeKey in answer) answer[lifetimeKey] = String(lifetime);
  }
  return JSON.stringify(answer);
}

const server = http.createServer(async (request, response) => {
  try {
    const chunks = [];
    for await (const chunk of request) chunks.push(chunk);
    const headers = { ...request.headers };
    delete headers.host;
    delete headers["content-length"];
    const answer = await fetch(new URL(request.url, base), {
      method: request.method,
      headers,
      body: ["GET", "HEAD"].includes(request.method) ? undefined : Buffer.concat(chunks),
    });
    const text = await answer.text();
    const type = answer.headers.get("content-type") ?? "";
    const body = type.includes("json") ? rewrite(text) : text;
    response.writeHead(answer.status, {
      "Content-Type": type || "text/plain",
      "Content-Length": Buffer.byteLength(body),
    });
    response.end(body);
  } catch (error) {
    response.writeHead(502, { "Content-Type": "text/plain" });
    response.end(`token_lifetime: the identity emulator did not answer: ${error.message}`);
  }
});

server.listen(Number(portText), "127.0.0.1", () => {
  console.log(`listening ${server.address().port}`);
});
