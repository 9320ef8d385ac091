%% Where each node of an ejabberd 23.01 cluster keeps its MQTT sessions and subscriptions (mod_mqtt's ram_db_type:
%% cluster): in mnesia, as ejabberd's own mod_mqtt_mnesia keeps them, and through it.
%%
%% At each write, ejabberd asks every member for the subscriptions that match, and ends the writer's connection (a
%% DISCONNECT 0x83, and a badmatch in mod_mqtt_mnesia:mqtree_multi_match in its log) when one member does not answer
%% in time. That happens to every player who writes in the seconds after a network split, while the nodes still count
%% on each other. Here the write goes on to the subscribers of the members that answered, which are all that it could
%% reach anyway.
%%
%% And a node that starts while its database does not answer waits for it, however long, and then starts as on any
%% other day. mod_mqtt reads the database's retained topics as it starts, just after it has called init/0 here, and
%% when that read has waited for a minute (sql_query_timeout) it stops ejabberd, and the node stays down. The log
%% tells why the node waits, once for each reason, such as a database that refuses connections or a table not made.
%%
%% e=/usr/lib/x86_64-linux-gnu/ejabberd-23.01-1; erlc -I $e/include -pa $e/ebin -o FOLDER mod_mqtt_cluster.erl
-module(mod_mqtt_cluster).

-export([init/0, open_session/1, close_session/1, lookup_session/1, get_sessions/2]).
-export([subscribe/4, unsubscribe/2, find_subscriber/2]).

-include("logger.hrl").

%% How long a node waits before it asks again a database that answered with an error, such as a table not made:
%% ejabberd logs each query that fails. A database that cannot be reached has kept the query waiting for
%% sql_query_timeout already, and is asked again at once.
-define(RETRY_MS, 10000).

init() ->
    lists:foreach(fun(Host) -> await_database(Host, none) end, ejabberd_option:hosts()),
    mod_mqtt_mnesia:init().

await_database(Host, Told) ->
    case ejabberd_sql:sql_query(Host, [<<"select 1 from mqtt_pub limit 1">>]) of
        {selected, _, _} ->
            Told == none orelse ?WARNING_MSG("The database answers again: this node starts", []);
        Error ->
            Error == Told orelse ?WARNING_MSG("This node waits for its database before it takes players: ~p", [Error]),
            Error == {error, timeout} orelse timer:sleep(?RETRY_MS),
            await_database(Host, Error)
    end.

open_session(Session) -> mod_mqtt_mnesia:open_session(Session).

close_session(Session) -> mod_mqtt_mnesia:close_session(Session).

lookup_session(Session) -> mod_mqtt_mnesia:lookup_session(Session).

get_sessions(User, Server) -> mod_mqtt_mnesia:get_sessions(User, Server).

subscribe(Session, Filter, Options, Id) -> mod_mqtt_mnesia:subscribe(Session, Filter, Options, Id).

unsubscribe(Session, Filter) -> mod_mqtt_mnesia:unsubscribe(Session, Filter).

%% The first call names the topic written; the next ones carry on from where the one before stopped.
find_subscriber(Server, Topic) when is_binary(Topic) ->
    {Answers, _Silent} = ejabberd_cluster:multicall(mod_mqtt_mnesia, mqtree_match, [Topic]),
    case lists:umerge([Filters || Filters <- Answers, is_list(Filters)]) of
        [Filter | Filters] -> mod_mqtt_mnesia:find_subscriber(Server, {Filters, {Filter, Server, '_', '_'}});
        [] -> {error, notfound}
    end;
find_subscriber(Server, Continuation) ->
    mod_mqtt_mnesia:find_subscriber(Server, Continuation).
